/*
 * Tests language modules: finding them in a folder, loading them, and the effects of a switch on
 * texts, settings, rating words and searches. TLanguages::list scans a folder for the program's
 * .qm files, and entries picked from it with find or french are passed to load. cleanup unloads
 * after each test function, so every test starts with no module and the French source texts. The
 * rating tests use TCollectionsFixture to open collections, and the completeness checks parse the
 * English .ts file with readTs. One test also runs lupdate.
 */
#include "core/TConfiguration.h"
#include "core/TDatabase.h"
#include "core/TLanguages.h"
#include "core/TRatings.h"
#include "core/TSettings.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "editing/TBookEditor.h"
#include "search/TSearchMatch.h"
#include "support/TCollectionsFixture.h"
#include "support/TTsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The folder of built modules comes from the build through the TOMARY_LANGUAGES_DIR macro.
const QString modulesFolder = QStringLiteral(TOMARY_LANGUAGES_DIR);

// These are the display names TLanguages::list gives the en and fr_FR modules, and find looks
// entries up by them.
QString englishName() { return u"English"_s; }
QString frenchName() { return u"Français (France)"_s; }

// Returns true only when the file opened and every byte of content was written.
bool touch(const QString &path, const QByteArray &content = "x")
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// What a translation must keep of its source: the numbered places, the
// accelerator, the line breaks, the {field} names of the e-mail templates,
// and the spaces at either end (texts are put together from pieces).
QString shapeOf(const QString &text)
{
    QStringList places;
    // Matches numbered places such as %1, the plural %n, and {field} names.
    static const QRegularExpression place(u"%(\\d+|n)|\\{[^}]*\\}"_s);
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    // Sorting makes only the set of places count, so a translation may reorder %1 and %2.
    places.sort();
    QString plain = text;
    // "&&" is a literal ampersand, so it is removed before counting accelerators. For example,
    // "Save && &Quit" counts as 1.
    plain.remove(u"&&"_s);
    // Put together piece by piece: the places hold "%1" themselves.
    return u"places="_s + places.join(u',') + u" accelerators="_s + QString::number(plain.count(u'&'))
        + u" LF="_s + QString::number(text.count(u'\n')) + u" CR="_s + QString::number(text.count(u'\r'))
        + u" lead="_s + QString::number(text.startsWith(u' ')) + u" trail="_s + QString::number(text.endsWith(u' '));
}

} // namespace

class TestLanguages : public QObject, public TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void listing_data();
    void listing();
    void damagedOrForeignModuleChangesNothing_data();
    void damagedOrForeignModuleChangesNothing();
    void textsShownAreGivenInTheNewLanguage();
    void emptyRecentSlotAcrossLanguages();
    void languageDefaultsFollowOnlyWhileUnchanged();
    void englishModuleIsComplete();
    void translationsKeepTheShapeOfTheirSource();
    void ratingsInEnglishStoredInFrench_data();
    void ratingsInEnglishStoredInFrench();
    void upgradeModeLoadsTheSettingsLanguage_data();
    void upgradeModeLoadsTheSettingsLanguage();
    void ratingSearchedInEitherLanguage_data();
    void ratingSearchedInEitherLanguage();
};

void TestLanguages::cleanup()
{
    // Runs after every test function, so a module loaded by one test never leaks into the next.
    TLanguages::unload();
}

void TestLanguages::listing_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("the three modules") << QStringList{u"tomary_en.qm"_s, u"tomary_en_GB.qm"_s, u"tomary_fr_FR.qm"_s}
                                       << QStringList{englishName(), u"English (United Kingdom)"_s, frenchName()};
    // Codes are compared without regard to case, so "EN" and "en" give one entry, and "fr_fr"
    // still names French (France).
    QTest::newRow("case ignored, each code once")
        << QStringList{u"tomary_EN.qm"_s, u"TOMARY_en.QM"_s, u"tomary_fr_fr.qm"_s}
        << QStringList{englishName(), frenchName()};
    // Of these four, only "de" maps to a language, which is listed under its own name.
    QTest::newRow("a code naming no language is skipped")
        << QStringList{u"tomary_xx.qm"_s, u"tomary_en_ZZ.qm"_s, u"tomary_1036.qm"_s, u"tomary_de.qm"_s}
        << QStringList{u"Deutsch"_s};
    // None of these names give an entry.
    QTest::newRow("other programs and other files are not modules")
        << QStringList{u"vinylo_en.qm"_s, u"tomary_en.ts"_s, u"tomary.qm"_s, u"Tomary.ini"_s}
        << QStringList{};
}

void TestLanguages::listing()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    for (const QString &f : files)
        QVERIFY(touch(folder.filePath(f)));
    QStringList listed;
    for (const auto &entry : TLanguages::list(folder.path(), u"tomary"_s))
        listed << entry.name;
    QCOMPARE(listed, names);
}

void TestLanguages::damagedOrForeignModuleChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    // The header of a module, then nothing that reads as one.
    QTest::newRow("damaged") << QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") + QByteArray("\x42\xff\xff\xff\xff garbage");
    // This row exists only when Qt's own translations are installed, since the file is read from
    // Qt's translations path.
    QFile qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s);
    if (qt.open(QIODevice::ReadOnly))
        QTest::newRow("another program's") << qt.readAll();
}

void TestLanguages::damagedOrForeignModuleChangesNothing()
{
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(QFile::copy(modulesFolder + u"/tomary_en.qm"_s, folder.filePath(u"tomary_en.qm"_s)));
    QVERIFY(touch(folder.filePath(u"tomary_de.qm"_s), content));
    const auto list = TLanguages::list(folder.path(), u"tomary"_s);
    // The bad file is still listed, so listing depends on file names and not on module contents.
    QCOMPARE(list.size(), 2);
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    QCOMPARE(QCoreApplication::translate("TDatabase", "<Aucune>"), u"<None>"_s);
    // Lookup by name ignores case here ("deutsch"). The failed load must leave the English module
    // active, as the next two checks show.
    QVERIFY(!TLanguages::load(*TLanguages::find(list, u"deutsch"_s)));
    QCOMPARE(TLanguages::currentCode(), u"en"_s);
    QCOMPARE(QCoreApplication::translate("TDatabase", "<Aucune>"), u"<None>"_s);
}

void TestLanguages::textsShownAreGivenInTheNewLanguage()
{
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    // install is called before any load so that retranslated has the texts already shown to work
    // from.
    TLanguages::install();
    // Shown in French before any module...
    const QString shown = QCoreApplication::translate("TLockForm", "Verrouiller la base de livres");
    // With no module loaded, translate returns the French source, and retranslated gives it back
    // unchanged.
    QCOMPARE(TLanguages::retranslated(shown), shown);
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    QCOMPARE(TLanguages::retranslated(shown), u"Lock the book database"_s);
    // ...and back: French is a module too.
    QVERIFY(TLanguages::load(*TLanguages::french(list)));
    QCOMPARE(TLanguages::retranslated(u"Lock the book database"_s), shown);
    // Text not known to the modules, such as user data, gives std::nullopt rather than a
    // translation.
    QCOMPARE(TLanguages::retranslated(u"Un texte de données"_s), std::nullopt);
}

void TestLanguages::emptyRecentSlotAcrossLanguages()
{
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    QTemporaryDir folder;
    const QString ini = folder.filePath(u"Tomary.ini"_s);
    // Database1 holds the French empty-slot text and Database2 the English one from a run in
    // English. Database3 is a real path.
    QVERIFY(touch(ini, "[RECENT]\r\nDatabase1=<Aucune>\r\nDatabase2=<None>\r\nDatabase3=./a.LIV\r\n"));
    TConfiguration config(folder.path());
    QVERIFY(config.readSettingsOnly(ini));
    // Written in French or in the language of an earlier run: no database,
    // kept in French.
    for (int n : {0, 1}) {
        QVERIFY2(config.Recent.at(n).isEmptySlot(), qPrintable(config.Recent.at(n).path()));
        // Both forms are kept as the French text, even though English is loaded.
        QCOMPARE(config.Recent.at(n).path(), u"<Aucune>"_s);
    }
    QVERIFY(!config.Recent.at(2).isEmptySlot());
    // The empty-slot text is stored data, so it stays French whatever module is loaded.
    QCOMPARE(TDatabase::emptySlotText(), u"<Aucune>"_s);
}

void TestLanguages::languageDefaultsFollowOnlyWhileUnchanged()
{
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    TConfiguration config;
    // Slot 0 holds the French default, while slot 1 holds a user's own label.
    config.Database.FlagLabels[0] = u"à compléter"_s;
    config.Database.FlagLabels[1] = u"Lu"_s;
    config.ReminderSimpleBody = TSettings::defaultSimpleBody();
    config.ReminderMultipleBody = QStringList{u"Bonjour,"_s, u"rendez les livres."_s};
    // This must run before load. Afterwards the defaults would be English, and the French values
    // would no longer be seen as defaults.
    const QList<bool> inUse = config.languageDefaultsInUse();
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    config.restoreLanguageDefaults(inUse);
    QCOMPARE(config.Database.FlagLabels[0], u"to be completed"_s);
    // A custom value is never replaced by a language default.
    QCOMPARE(config.Database.FlagLabels[1], u"Lu"_s);
    QCOMPARE(config.ReminderSimpleBody.value(0), u"Dear {Nom de l'emprunteur},"_s);
    QCOMPARE(config.ReminderMultipleBody, (QStringList{u"Bonjour,"_s, u"rendez les livres."_s}));
    // The simple title was never set, so it takes the English default too.
    QCOMPARE(config.ReminderSimpleTitle, u"Return of a lent book"_s);
    // Back to French: the English defaults were still untouched.
    const QList<bool> english = config.languageDefaultsInUse();
    QVERIFY(TLanguages::load(*TLanguages::french(list)));
    config.restoreLanguageDefaults(english);
    QCOMPARE(config.Database.FlagLabels[0], u"à compléter"_s);
    QCOMPARE(config.ReminderSimpleBody, TSettings::defaultSimpleBody());
    QCOMPARE(config.ReminderSimpleBody.value(0), u"Madame, Monsieur {Nom de l'emprunteur},"_s);
}

void TestLanguages::englishModuleIsComplete()
{
    // lupdate over today's sources, into a copy of the English texts: every
    // text must already have its translation.
    QTemporaryDir folder;
    const QString ts = folder.filePath(u"tomary_en.ts"_s);
    // Copied to a temporary folder so that lupdate rewrites the copy and never the source tree.
    QVERIFY(QFile::copy(QStringLiteral(TOMARY_SOURCE_DIR "/i18n/tomary_en.ts"), ts));
    // Makes the copy writable by its owner so that lupdate can write its results into it.
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // -no-obsolete drops texts that no longer appear in the sources, so only current texts are
    // checked. -locations none leaves source positions out.
    lupdate.start(QStringLiteral(TOMARY_LUPDATE), {u"-locations"_s, u"none"_s, u"-no-obsolete"_s, u"-recursive"_s,
                                                   QStringLiteral(TOMARY_SOURCE_DIR "/src"), u"-ts"_s, ts});
    // -1 waits with no timeout.
    QVERIFY(lupdate.waitForFinished(-1));
    QCOMPARE(lupdate.exitCode(), 0);
    QStringList lacking;
    const QList<TsMessage> messages = readTs(ts);
    // Guards against a parse that finds almost nothing and so passes trivially.
    QVERIFY(messages.size() > 1000);
    for (const TsMessage &m : messages) {
        // A message lacks a translation if it is marked unfinished, has no form, or has any empty
        // plural form.
        if (m.unfinished || m.translations.isEmpty() || m.translations.contains(QString()))
            lacking << m.context + u": "_s + m.source;
    }
    // Only the first 20 missing texts are printed, to keep the failure message short.
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking.mid(0, 20).join(u'\n')));
}

void TestLanguages::translationsKeepTheShapeOfTheirSource()
{
    QStringList wrong;
    for (const TsMessage &m : readTs(QStringLiteral(TOMARY_SOURCE_DIR "/i18n/tomary_en.ts"))) {
        for (const QString &t : m.translations) {
            // Empty forms are skipped here, since the completeness test reports them.
            if (!t.isEmpty() && shapeOf(t) != shapeOf(m.source))
                wrong << u"%1: \"%2\" → \"%3\" (%4 / %5)"_s.arg(m.context, m.source, t, shapeOf(m.source), shapeOf(t));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void TestLanguages::ratingsInEnglishStoredInFrench_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");  // in the editor, in English
    QTest::addColumn<QString>("chosen"); // empty: left as shown
    QTest::addColumn<QString>("expected");
    // The stored French word shows in English. Left unchanged, it is stored back as it was.
    QTest::newRow("French word, left alone") << u"Très bien"_s << u"Very good"_s << QString() << u"Très bien"_s;
    // A book with no rating shows "Undefined", and an English choice is stored as the French word.
    QTest::newRow("chosen in English") << QString() << u"Undefined"_s << u"Very good"_s << u"Très bien"_s;
    QTest::newRow("changed in English") << u"Bien"_s << u"Good"_s << u"Poor"_s << u"Bof"_s;
    QTest::newRow("Nul chosen") << u"Bien"_s << u"Good"_s << u"Bad"_s << u"Nul"_s;
    QTest::newRow("made undefined") << u"Bien"_s << u"Good"_s << u"Undefined"_s << u"Non défini"_s;
    // An English word stored by an earlier run still displays, and it is not rewritten while
    // untouched.
    QTest::newRow("an English word of an earlier run, left alone") << u"Good"_s << u"Good"_s << QString() << u"Good"_s;
}

// The rating words are data: whatever the interface language, a book stores
// the French word, and a stored word reads in French or in English.
void TestLanguages::ratingsInEnglishStoredInFrench()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    // The collections are opened with RatingType set to 0 before the book is added.
    openCollections([](TConfiguration &c) { c.RatingType = 0; });
    TBook *book = m_c->books().addNew();
    book->SetTitle(u"Germinal"_s);
    book->SetRating(stored);
    {
        // The editor is scoped so that it is destroyed before the book is checked.
        TBookEditor editor(*m_c);
        editor.openModify({book}, TBookEditor::BooksList);
        QCOMPARE(editor.text(BookColumn::Rating), shown);
        if (!chosen.isEmpty())
            editor.setText(BookColumn::Rating, chosen);
        editor.store();
    }
    QCOMPARE(book->Rating(), expected);
    // The stored word and the English word shown or chosen must sit at the same place in the
    // rating word list.
    QCOMPARE(ratingWordIndex(expected), ratingWordIndex(chosen.isEmpty() ? shown : chosen));
    closeCollections();
}

void TestLanguages::ratingSearchedInEitherLanguage_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("found");
    QTest::newRow("English word") << u"Very good"_s << u"="_s << u"Très bien"_s << true;
    QTest::newRow("English word, another rating") << u"Very good"_s << u"="_s << u"Bien"_s << false;
    // Order comparisons go by rank, so "Génial" is above "Good" (Bien).
    QTest::newRow("English word, order") << u"Good"_s << u">"_s << u"Génial"_s << true;
    QTest::newRow("English Nul") << u"Bad"_s << u"="_s << u"Nul"_s << true;
    QTest::newRow("French word still read") << u"Très bien"_s << u"="_s << u"Très bien"_s << true;
    // A criterion that is not a rating word in either language matches nothing.
    QTest::newRow("no rating word") << u"Superbe"_s << u"="_s << u"Très bien"_s << false;
}

// A rating criterion typed or chosen in English finds the French words the
// books hold.
void TestLanguages::ratingSearchedInEitherLanguage()
{
    QFETCH(QString, criterion);
    QFETCH(QString, symbol);
    QFETCH(QString, stored);
    QFETCH(bool, found);
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    QVERIFY(TLanguages::load(*TLanguages::find(list, englishName())));
    // The direct matcher and the prepared matcher must agree on every row.
    QCOMPARE(MatchRating(criterion, stored, symbol, 0), found);
    QCOMPARE(TPreparedMatch(TPreparedMatch::Kind::Rating, criterion, symbol)(stored), found);
}

void TestLanguages::upgradeModeLoadsTheSettingsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << u"English"_s << u"en"_s << u"Tomary update"_s;
    QTest::newRow("letter case ignored") << u"ENGLISH"_s << u"en"_s << u"Tomary update"_s;
    QTest::newRow("French") << u"Français"_s << u"fr"_s << u"Mise à jour de Tomary"_s;
    // A name with no matching module falls back to the French module, which is loaded, so
    // loadConfigured still succeeds.
    QTest::newRow("no such module: French") << u"Klingon"_s << u"fr"_s << u"Mise à jour de Tomary"_s;
}

// The upgrade mode starts no main window: the settings' language is loaded
// for its own window.
void TestLanguages::upgradeModeLoadsTheSettingsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, caption);
    TConfiguration config;
    config.availableLanguages = TLanguages::list(modulesFolder, u"tomary"_s);
    config.Language = language;
    QVERIFY(TLanguages::loadConfigured(config));
    QCOMPARE(TLanguages::currentCode(), code);
    // Loading the configured language this way must not leave the configuration marked as
    // switching languages.
    QVERIFY(!config.languageSwitching);
    QCOMPARE(QCoreApplication::translate("TUpgradeForm", "Mise à jour de Tomary"), caption);
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
