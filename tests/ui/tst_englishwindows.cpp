// Every window the gallery builds, drawn with the English module loaded: no
// text one of them shows (titles, captions, tips, tabs, items, headers,
// actions of its menus) nor any message it gives is still a French text that
// the module translates.
#include "app/gallery/TGallery.h"
#include "core/TLanguages.h"
#include "core/TUserInteraction.h"
#include "support/TTsFile.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A text as read, its accelerator marks gone ("&Fichier" reads "Fichier").
QString plain(QString text)
{
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

// The French texts the English module translates into something else, and
// the English texts it gives: a text that is both ("Format", "Code") is no
// leftover.
struct FrenchTexts
{
    QSet<QString> whole;
    QList<QRegularExpression> patterns; // the texts with %1 or %n in them
    QSet<QString> english;

    explicit FrenchTexts(const QList<TsMessage> &messages)
    {
        static const QRegularExpression place(u"%(\\d+|n)"_s);
        for (const TsMessage &m : messages) {
            for (const QString &t : m.translations)
                english.insert(plain(t));
        }
        for (const TsMessage &m : messages) {
            if (m.unfinished || m.translations.isEmpty() || m.translations.contains(m.source))
                continue;
            const QString source = plain(m.source);
            if (english.contains(source))
                continue;
            if (!source.contains(place)) {
                whole.insert(source);
                continue;
            }
            // The fixed words must say enough to be told from data.
            const QStringList parts = source.split(place);
            if (parts.join(QString()).count(QRegularExpression(u"\\w"_s)) < 8)
                continue;
            QStringList escaped;
            for (const QString &part : parts)
                escaped << QRegularExpression::escape(part);
            patterns << QRegularExpression(u"^"_s + escaped.join(u"(.+)"_s) + u"$"_s,
                                           QRegularExpression::DotMatchesEverythingOption);
        }
    }

    bool isFrench(const QString &shown) const
    {
        for (const QString &line : shown.split(u'\n')) {
            const QString text = plain(line);
            if (text.isEmpty() || english.contains(text))
                continue;
            if (whole.contains(text))
                return true;
        }
        const QString text = plain(shown);
        if (english.contains(text))
            return false;
        if (whole.contains(text))
            return true;
        for (const QRegularExpression &pattern : patterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        return false;
    }
};

// The messages and questions of the windows while they are built.
class TRecordingInteraction : public TSilentInteraction
{
public:
    QStringList texts;
    void information(const QString &text) override { texts << text; }
    void warning(const QString &text) override { texts << text; }
    void error(const QString &text) override { texts << text; }
    bool confirm(const QString &text) override
    {
        texts << text;
        return false;
    }
    Answer confirmCancel(const QString &text) override
    {
        texts << text;
        return Answer::Cancel;
    }
    Answer confirmMany(const QString &text) override
    {
        texts << text;
        return Answer::NoToAll;
    }
    void progressShow(const QString &caption, int, int, bool) override { texts << caption; }
};

// Data that reads like an interface text: the pictures show the French
// example library as it is. (window, text); an empty window: any window.
const QList<std::pair<QString, QString>> ExampleData = {
    {QString(), u"Exemple"_s},              // the example database's name
    {QString(), u"Lieu d'édition"_s},       // its custom field, named in its file
    {QString(), u"Période"_s},              // the authors' custom field of French settings
    {u"filter-roles"_s, u"Auteur"_s},       // the roles its books hold
    {u"options-language"_s, u"Français"_s}, // each language is named in itself
};

bool isExampleData(const QString &window, const QString &text)
{
    for (const auto &[w, t] : ExampleData) {
        if ((w.isEmpty() || w == window) && t == text)
            return true;
    }
    return false;
}

} // namespace

class TestEnglishWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void noWindowShowsFrenchInEnglish();
};

void TestEnglishWindows::initTestCase()
{
    TLanguages::install();
    const auto languages = TLanguages::list(QStringLiteral(TOMARY_LANGUAGES_DIR), u"tomary"_s);
    const auto english = TLanguages::find(languages, u"English"_s);
    QVERIFY(english);
    QVERIFY(TLanguages::load(*english));
}

void TestEnglishWindows::cleanupTestCase()
{
    TGallery::setVisitor({});
    TGallery::setInteraction(nullptr);
    TLanguages::unload();
}

void TestEnglishWindows::noWindowShowsFrenchInEnglish()
{
    const FrenchTexts french(readTs(QStringLiteral(TOMARY_SOURCE_DIR "/i18n/tomary_en.ts")));
    QVERIFY(french.whole.size() > 500);

    // The gallery makes its program folders under the temporary folder.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());

    QStringList windows;
    QStringList leftovers;
    TRecordingInteraction interaction;
    TGallery::setInteraction(&interaction);
    TGallery::setLanguages(TLanguages::list(QStringLiteral(TOMARY_LANGUAGES_DIR), u"tomary"_s));
    TGallery::setVisitor([&](QWidget &window, const QString &name) {
        windows << name;
        for (const QString &text : TGallery::visibleTexts(window)) {
            if (french.isFrench(text) && !isExampleData(name, text))
                leftovers << name + u": "_s + text;
        }
        for (const QString &text : std::as_const(interaction.texts)) {
            if (french.isFrench(text))
                leftovers << name + u" (message): "_s + text;
        }
        interaction.texts.clear();
    });
    TGallery::render(temporary.filePath(u"pictures"_s),
                     QStringLiteral(TOMARY_SOURCE_DIR "/resources/example/Exemple.LIV"));
    TGallery::setVisitor({});
    TGallery::setInteraction(nullptr);
    qputenv("TMPDIR", oldTemporary);

    QVERIFY2(windows.size() > 80, qPrintable(windows.join(u' ')));
    QVERIFY(windows.contains(u"main-books"_s));
    QVERIFY(windows.contains(u"options-language"_s));
    leftovers.removeDuplicates();
    for (const QString &leftover : std::as_const(leftovers))
        qWarning("still French: %s", qPrintable(leftover));
    QVERIFY2(leftovers.isEmpty(), qPrintable(QString::number(leftovers.size()) + u" texts still French"_s));
}

QTEST_MAIN(TestEnglishWindows)
#include "tst_englishwindows.moc"
