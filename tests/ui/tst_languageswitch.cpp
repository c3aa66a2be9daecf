/*
 * Tests switching the interface between the French and English language modules while the program
 * runs. Windows, menus, grid column names and default texts follow the language, while stored
 * data, the user's own texts, the window position and the current tab stay as they were.
 * initTestCase builds a 40-book database once with the command-line tool; tests that need data
 * copy it into their own folder with copyDataSet, which also points the program's database switch
 * at the copy before a TTestWindow is made. offerLanguages gives a configuration the modules found
 * in the languages folder together with their loader, and cleanup unloads the module after each
 * test. Two further tests cover how a stored rating is shown in English and the language choice
 * dialog of a first run.
 */
#include "core/TConfiguration.h"
#include "core/TDatabase.h"
#include "core/TLanguages.h"
#include "core/TProgramFlags.h"
#include "core/TSettings.h"
#include "data/TBook.h"
#include "grid/TGrid.h"
#include "grid/TGridColumn.h"
#include "grid/TGridColumnSets.h"
#include "support/TCliRun.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TDetailPanel.h"
#include "ui/core/TInformationsForm.h"
#include "ui/core/TLanguageChoiceForm.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Folder of the language modules, fixed at build time.
const QString modulesFolder = QStringLiteral(TOMARY_LANGUAGES_DIR);

// Name of the grid column showing the given data index, or an empty string when there is none, so
// a missing column fails the comparison instead of crashing.
QString columnName(TMain &main, TGridKind kind, int dataIndex)
{
    const TGridColumn *column = main.grid(kind).ColumnByDataIndex(dataIndex);
    return column ? column->Name : QString();
}

} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void switchRetranslatesEveryOpenWindow();
    void unknownLanguageAsksForFrench();
    void storedTextsAcrossASwitch();
    void detailPanelRatingInEnglish_data();
    void detailPanelRatingInEnglish();
    void choiceAtFirstRun_data();
    void choiceAtFirstRun();

private:
    // The data set copied into folder and opened at the start; no question
    // about the picture folders.
    void copyDataSet(const QTemporaryDir &folder);

    TTestHome m_home;
    // Generated once in initTestCase and only copied from, so each test starts from the same data.
    QTemporaryDir m_dataSet;
};

namespace {
// Both modules offered, loaded as the program loads them.
void offerLanguages(TConfiguration &config)
{
    // Lists the modules with the tomary prefix in that folder; the first test expects exactly two.
    config.availableLanguages = TLanguages::list(modulesFolder, u"tomary"_s);
    config.loadLanguage = [](const TConfiguration::LanguageEntry &l) { return TLanguages::load(l); };
}
} // namespace

void TestLanguageSwitch::copyDataSet(const QTemporaryDir &folder)
{
    QDir().mkpath(folder.filePath(u"Livre"_s));
    QDir().mkpath(folder.filePath(u"Auteur"_s));
    const QDir from(m_dataSet.path());
    for (const QString &name : from.entryList(QDir::Files))
        QVERIFY(QFile::copy(from.filePath(name), folder.filePath(name)));
    // The database switch is program-wide, so it stays set for later tests until cleared, as
    // unknownLanguageAsksForFrench does.
    programFlags().switches.databasePath = folder.filePath(u"Bib.LIV"_s);
}

void TestLanguageSwitch::initTestCase()
{
    QVERIFY(m_home.isValid());
    QCOMPARE(runCli({u"generate"_s, u"--books"_s, u"40"_s, m_dataSet.filePath(u"Bib.LIV"_s)}).code, 0);
    TLanguages::install();
}

void TestLanguageSwitch::cleanup()
{
    TLanguages::unload();
}

void TestLanguageSwitch::switchRetranslatesEveryOpenWindow()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    TTestWindow w(folder.path(), QSize(900, 700));
    TMain &main = *w.main;
    TConfiguration &config = w.library.configuration();
    offerLanguages(config);
    QCOMPARE(config.availableLanguages.size(), 2);

    // An open statistics window, a tab other than the first, a filter, a
    // flag label of the user's and one left at its default.
    auto *statistics = new TInformationsForm(config, w.library.collections(), &main);
    statistics->show();
    auto *tabs = main.findChild<QTabWidget *>(u"pcPrincipal"_s);
    tabs->setCurrentIndex(1);
    main.move(40, 30);
    const QPoint position = main.pos();
    auto *filter = main.findChild<QLineEdit *>(u"zdsFilter"_s);
    filter->setText(u"zz"_s);
    // The first label is the user's own; the second equals the French default, so the switch
    // replaces it with the English default while the first is kept.
    config.Database.FlagLabels[0] = u"Lu par moi"_s;
    config.Database.FlagLabels[1] = u"à compléter"_s;
    QCOMPARE(statistics->windowTitle(), u"Informations"_s);
    QCOMPARE(w.action("actFileOpen")->text(), u"&Ouvrir..."_s);
    QCOMPARE(columnName(main, TGridKind::Books, 6), u"Titre"_s);

    config.Language = u"english"_s; // case ignored
    main.applySettings(false, false, false);
    // Delivers the events queued by the switch so that the retranslation has taken effect before
    // the checks.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(w.action("actFileOpen")->text(), u"&Open..."_s);
    QCOMPARE(main.menuBar()->actions().first()->text(), u"&File"_s);
    QCOMPARE(statistics->windowTitle(), u"Information"_s);
    QCOMPARE(columnName(main, TGridKind::Books, 6), u"Title"_s);
    QCOMPARE(columnName(main, TGridKind::BooksSearch, 6), u"Title"_s);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(tabs->tabText(0), u"Book database"_s);
    QCOMPARE(main.pos(), position);
    QVERIFY(filter->text().isEmpty());
    QCOMPARE(config.Database.FlagLabels[0], u"Lu par moi"_s);
    QCOMPARE(config.Database.FlagLabels[1], u"to be completed"_s);
    // Column 25 takes its name from the second flag label.
    QCOMPARE(columnName(main, TGridKind::Books, 25), u"to be completed"_s);
    QVERIFY(!config.languageSwitching);

    // And back to French.
    config.Language = u"Français"_s;
    main.applySettings(false, false, false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(w.action("actFileOpen")->text(), u"&Ouvrir..."_s);
    QCOMPARE(statistics->windowTitle(), u"Informations"_s);
    QCOMPARE(columnName(main, TGridKind::Books, 6), u"Titre"_s);
    QCOMPARE(tabs->tabText(0), u"Base des livres"_s);
    QCOMPARE(config.Database.FlagLabels[1], u"à compléter"_s);
}

void TestLanguageSwitch::unknownLanguageAsksForFrench()
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(u"Livre"_s));
    QDir().mkpath(folder.filePath(u"Auteur"_s));
    // Cleared so this window opens no database, an earlier test having set the switch.
    programFlags().switches.databasePath.clear();
    TTestWindow w(folder.path());
    TConfiguration &config = w.library.configuration();
    offerLanguages(config);
    config.Language = u"English"_s;
    w.main->switchLanguage();
    QCOMPARE(TLanguages::currentCode(), u"en"_s);
    // A language absent from the offered list falls back to French, code fr, with the French
    // menus.
    config.Language = u"Klingon"_s;
    w.main->switchLanguage();
    QCOMPARE(TLanguages::currentCode(), u"fr"_s);
    QCOMPARE(w.action("actFileOpen")->text(), u"&Ouvrir..."_s);
}

// What the files hold stays French across a switch and back: a book's
// rating, the empty slots of the recent databases; the reminder texts follow
// the language only while they are the defaults.
void TestLanguageSwitch::storedTextsAcrossASwitch()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    TTestWindow w(folder.path(), QSize(900, 700));
    TMain &main = *w.main;
    TConfiguration &config = w.library.configuration();
    offerLanguages(config);
    TBook *book = w.c().books().at(0);
    // Stored in French; the switch must not rewrite it, only change how it is displayed.
    book->SetRating(u"Très bien"_s);
    // Rating type 0 without stars shows the rating as a word, as the data rows of
    // detailPanelRatingInEnglish also show.
    config.RatingType = 0;
    config.NoteEtoile = false;
    // The simple reminder body is the default, so it follows the language; the multiple one is the
    // user's own and stays unchanged.
    config.ReminderSimpleBody = TSettings::defaultSimpleBody();
    const QStringList ownBody{u"Bonjour {Emprunteur},"_s, u"rendez-moi {Titre}."_s};
    config.ReminderMultipleBody = ownBody;
    // The second recent entry is an empty slot; it must stay empty, keep its menu entry hidden and
    // be written to the file with the same text in both languages, never the English one.
    config.Recent = {config.makeDatabase(folder.filePath(u"Bib.LIV"_s)),
                     config.makeDatabase(TDatabase::emptySlotText())};

    config.Language = u"English"_s;
    main.applySettings(false, false, false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(book->Rating(), u"Très bien"_s);
    QCOMPARE(TDetailPanel::ratingText(book->Rating(), config.RatingType, config.NoteEtoile), u"Very good"_s);
    const TGrid &books = main.grid(TGridKind::Books);
    const TGridColumn *rating = books.ColumnByDataIndex(int(BookColumn::Rating) + 1);
    QVERIFY(rating);
    QCOMPARE(books.RecordText(book, rating), u"Very good"_s);
    QCOMPARE(config.ReminderSimpleBody.value(0), u"Dear {Nom de l'emprunteur},"_s);
    QCOMPARE(config.ReminderMultipleBody, ownBody);
    QVERIFY(config.Recent.at(1).isEmptySlot());
    QVERIFY(!w.action("actFileRecentBase2")->isVisible());
    const QByteArray english = config.fileBytes();
    // On failure QVERIFY2 prints the whole configuration text.
    QVERIFY2(english.contains("=<Aucune>"), english.constData());
    QVERIFY(!english.contains("<None>"));

    config.Language = u"Français"_s;
    main.applySettings(false, false, false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(book->Rating(), u"Très bien"_s);
    QCOMPARE(TDetailPanel::ratingText(book->Rating(), config.RatingType, config.NoteEtoile), u"Très bien"_s);
    QCOMPARE(books.RecordText(book, rating), u"Très bien"_s);
    QCOMPARE(config.ReminderSimpleBody, TSettings::defaultSimpleBody());
    QCOMPARE(config.ReminderMultipleBody, ownBody);
    QVERIFY(config.Recent.at(1).isEmptySlot());
    QVERIFY(config.fileBytes().contains("=<Aucune>"));
}

void TestLanguageSwitch::detailPanelRatingInEnglish_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("stars");
    QTest::addColumn<QString>("shown");
    // A rating word maps to a number of these characters: four for Très bien and Very good alike.
    const QString star(QChar(0x2605));
    QTest::newRow("French word, stars") << u"Très bien"_s << true << star.repeated(4);
    QTest::newRow("English word, stars") << u"Very good"_s << true << star.repeated(4);
    // Nul shows a single other character instead of stars.
    QTest::newRow("French Nul, stars") << u"Nul"_s << true << QString(QChar(0x2717));
    QTest::newRow("French word shown in English") << u"Génial"_s << false << u"Excellent"_s;
    QTest::newRow("English word kept") << u"Good"_s << false << u"Good"_s;
    // A value matching no rating word is kept as it is without stars, and is shown as a question
    // mark with them.
    QTest::newRow("no word of the list") << u"Pas lu"_s << false << u"Pas lu"_s;
    QTest::newRow("no word of the list, stars") << u"Pas lu"_s << true << u"?"_s;
}

// The detail panel reads a stored rating in French or in English, and shows
// it in the interface language.
void TestLanguageSwitch::detailPanelRatingInEnglish()
{
    QFETCH(QString, value);
    QFETCH(bool, stars);
    QFETCH(QString, shown);
    const auto list = TLanguages::list(modulesFolder, u"tomary"_s);
    // The English module must load; find picks it by name from the listed modules.
    QVERIFY(TLanguages::load(*TLanguages::find(list, u"English"_s)));
    QCOMPARE(TDetailPanel::ratingText(value, 0, stars), shown);
}

void TestLanguageSwitch::choiceAtFirstRun_data()
{
    QTest::addColumn<int>("preselected");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("chosen");
    // With index 1 preselected, OK returns the name at that index; with nothing preselected, OK
    // returns an empty name; Annuler returns no answer at all.
    QTest::newRow("OK on the one preselected") << 1 << true << u"Français (France)"_s;
    QTest::newRow("nothing preselected") << -1 << true << QString();
    QTest::newRow("Annuler") << 0 << false << QString();
}

void TestLanguageSwitch::choiceAtFirstRun()
{
    QFETCH(int, preselected);
    QFETCH(bool, ok);
    QFETCH(QString, chosen);
    TLanguageChoiceForm form;
    const QStringList names{u"English"_s, u"Français (France)"_s};
    int count = 0;
    // Values that no row can expect, so the checks fail if the driver never runs.
    int shown = -2;
    bool editable = true;
    TModalRunner::setDriver([&](QDialog &) {
        count = form.languageBox()->count();
        shown = form.languageBox()->currentIndex();
        editable = form.languageBox()->isEditable();
        (ok ? form.okButton() : form.cancelButton())->click();
        return form.result();
    });
    const std::optional<QString> answer = form.ask(names, preselected);
    TModalRunner::setDriver({});
    QCOMPARE(count, 2);
    QCOMPARE(shown, preselected);
    QVERIFY(!editable);
    QCOMPARE(answer.has_value(), ok);
    if (ok)
        QCOMPARE(*answer, chosen);
    QCOMPARE(form.windowTitle(), u"Langue"_s);
}

QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
