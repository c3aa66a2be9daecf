/*
 * Qt Test cases for TDatabasesForm, the list of recent databases, in its two modes. Manage mode
 * edits the list with buttons and writes it back to the configuration's Recent slots only on OK.
 * Launcher mode hides every button and only picks a file to open. init rebuilds the whole fixture
 * for each test: a temporary folder, a configuration, collections, a database set, two real book
 * files and one missing path. Recent then holds five slots (first, missing, second, empty, empty).
 * Tests either drive the form directly with prepare and show, or go through runManage/runLauncher
 * with a TModalRunner driver. cleanup clears the driver and checks that every queued answer was
 * used.
 */
#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "data/TRecordId.h"
#include "library/TDatabaseSet.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/core/TDatabasesForm.h"
#include "ui/widgets/TModalRunner.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Answer = TUserInteraction::Answer;

class TestDatabasesForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void manageModeListsTheSlotsAndEnablesButtons();
    void launcherModeHidesEveryButton();
    void okWritesTheEditedList();
    void cancelLeavesTheSlots();
    void openAsksToKeepTheCurrentDatabase_data();
    void openAsksToKeepTheCurrentDatabase();
    void keys_data();
    void keys();
    void doubleClickOpensOnlyExistingFiles();
    void launcherNeedsMoreThanOneDatabase();

private:
    // First: the per-user folders of this test, before anything reads them.
    TTestHome m_home;
    QString makeFile(const QString &name, int count);
    QStringList slotPaths() const;

    // These are held by pointer so init can rebuild them for each test. Members are destroyed in
    // reverse order, so the set, then the collections, go before the interaction and the
    // configuration they refer to.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TConfiguration> m_config;
    TScriptedInteraction m_ui;
    std::unique_ptr<TCollections> m_collections;
    // Points into m_collections. It is valid only while that object lives, and init sets it again
    // after each rebuild.
    TBookCollection *m_books = nullptr;
    std::unique_ptr<TDatabaseSet> m_set;
    QString m_first, m_missing, m_second;
};

void TestDatabasesForm::init()
{
    // Resets the program-wide flags, so flags set by one test do not reach the next.
    programFlags() = TProgramFlags();
    m_dir = std::make_unique<QTemporaryDir>();
    // A fresh scripted interaction clears the answers and records of the previous test. It is
    // replaced before m_collections takes a reference to it.
    m_ui = TScriptedInteraction();
    m_config = std::make_unique<TConfiguration>(m_dir->path());
    m_collections = std::make_unique<TCollections>(*m_config, m_ui);
    m_books = &m_collections->books();
    m_set = std::make_unique<TDatabaseSet>(*m_collections);
    m_first = makeFile(QStringLiteral("Romans.LIV"), 2);
    m_missing = m_dir->path() + QStringLiteral("/Parti.LIV");
    m_second = makeFile(QStringLiteral("Essais.LIV"), 1);
    // Both trailing slots hold this empty-slot entry, and the form does not list them: the manage
    // test expects 3 rows out of 5 slots.
    const TDatabase empty = m_config->makeDatabase(TDatabase::emptySlotText());
    m_config->Recent = {m_config->makeDatabase(m_first), m_config->makeDatabase(m_missing),
                        m_config->makeDatabase(m_second), empty, empty};
}

void TestDatabasesForm::cleanup()
{
    TModalRunner::setDriver({});
    // Any answer a test queued but never consumed fails that test here.
    QVERIFY(m_ui.done());
}

// Writes a real book file with count books, each given a fresh id. It uses its own configuration,
// interaction and collection, so the fixture's objects stay untouched.
QString TestDatabasesForm::makeFile(const QString &name, int count)
{
    TConfiguration config(m_dir->path());
    TScriptedInteraction ui;
    TBookCollection books(config, ui);
    for (int i = 0; i < count; ++i)
        books.addNew()->SetId(TRecordId::make());
    const QString file = m_dir->path() + QLatin1Char('/') + name;
    if (books.SaveFile(file, false, false) != TBookFile::SaveResult::Saved)
        qFatal("could not write the fixture");
    return file;
}

// Gives an empty string for each empty slot, so a test can compare positions directly. Right after
// init, this yields {first, missing, second, "", ""}.
QStringList TestDatabasesForm::slotPaths() const
{
    QStringList paths;
    for (const TDatabase &entry : m_config->Recent)
        paths << (entry.isEmptySlot() ? QString() : entry.path());
    return paths;
}

void TestDatabasesForm::manageModeListsTheSlotsAndEnablesButtons()
{
    TDatabasesForm form(*m_config, *m_set);
    form.prepare(TDatabasesForm::Mode::Manage);
    QCOMPARE(form.windowTitle(), QStringLiteral("Gestion des bases récentes"));
    QCOMPARE(form.databaseList()->count(), 3);
    // The first row is current on opening: Up is disabled at the top, and Open is enabled because
    // that file exists.
    QCOMPARE(form.currentRow(), 0);
    QVERIFY(form.openButton()->isEnabled());
    QVERIFY(form.deleteButton()->isEnabled());
    QVERIFY(!form.upButton()->isEnabled());
    QVERIFY(form.downButton()->isEnabled());
    QVERIFY(form.cleanButton()->isEnabled());

    form.setCurrentRow(1); // the missing file
    // Row 1 is the missing file, which cannot be opened. It can still move up.
    QVERIFY(!form.openButton()->isEnabled());
    QVERIFY(form.upButton()->isEnabled());
    form.setCurrentRow(2);
    QVERIFY(form.openButton()->isEnabled());
    // Row 2 is the last listed row, so Down is disabled even though two empty slots follow in
    // Recent.
    QVERIFY(!form.downButton()->isEnabled());

    QTest::mouseClick(form.cleanButton(), Qt::LeftButton);
    // Clean removes the missing entry, and 3 rows become 2. With no missing file left, Clean turns
    // itself off.
    QCOMPARE(form.databaseList()->count(), 2);
    QVERIFY(!form.cleanButton()->isEnabled());
    QCOMPARE(slotPaths().at(1), m_missing); // nothing written before OK
}

void TestDatabasesForm::launcherModeHidesEveryButton()
{
    TDatabasesForm form(*m_config, *m_set);
    form.prepare(TDatabasesForm::Mode::Launcher);
    // show() is needed because no widget reports visible while its window is hidden; without it,
    // the checks below would pass whatever the mode.
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Choix de la base de livres à ouvrir"));
    for (QPushButton *button : {form.openButton(), form.deleteButton(), form.upButton(), form.downButton(),
                                form.cleanButton(), form.okButton(), form.cancelButton()})
        QVERIFY2(!button->isVisible(), qPrintable(button->objectName()));
    QVERIFY(form.databaseList()->isVisible());
}

void TestDatabasesForm::okWritesTheEditedList()
{
    TModalRunner::setDriver([](QDialog &dialog) {
        auto &form = static_cast<TDatabasesForm &>(dialog);
        QTest::mouseClick(form.cleanButton(), Qt::LeftButton);
        form.setCurrentRow(1);
        // After Clean the rows are first then second. Row 1 (second) moves up, so the written list
        // is second, first, and the three remaining slots are empty.
        QTest::mouseClick(form.upButton(), Qt::LeftButton);
        QTest::mouseClick(form.okButton(), Qt::LeftButton);
        return form.result();
    });
    const TDatabasesForm::ManageResult result = TDatabasesForm::runManage(*m_config, *m_set);
    QVERIFY(result.listWritten);
    // OK only writes the list. A path to open comes only from Open.
    QVERIFY(result.pathToOpen.isEmpty());
    QCOMPARE(slotPaths(), (QStringList{m_second, m_first, QString(), QString(), QString()}));
}

void TestDatabasesForm::cancelLeavesTheSlots()
{
    const QStringList before = slotPaths();
    TModalRunner::setDriver([](QDialog &dialog) {
        auto &form = static_cast<TDatabasesForm &>(dialog);
        // Delete and Down change only the form's copy. Cancel throws that copy away.
        QTest::mouseClick(form.deleteButton(), Qt::LeftButton);
        QTest::mouseClick(form.downButton(), Qt::LeftButton);
        QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
        return form.result();
    });
    const TDatabasesForm::ManageResult result = TDatabasesForm::runManage(*m_config, *m_set);
    QVERIFY(!result.listWritten);
    QVERIFY(result.pathToOpen.isEmpty());
    QCOMPARE(slotPaths(), before);
}

void TestDatabasesForm::openAsksToKeepTheCurrentDatabase_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("no") << int(Answer::No) << true;
    QTest::newRow("cancel") << int(Answer::Cancel) << false;
}

void TestDatabasesForm::openAsksToKeepTheCurrentDatabase()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    // A book added to the unsaved current database is what makes opening another database raise
    // the question.
    m_books->addNew(); // a new database with a book: the question comes
    // The answer goes through the data table as an int and is cast back to the enum here.
    m_ui.expect(QStringLiteral("nouvelle base"), Answer(answer));
    const QStringList before = slotPaths();

    TDatabasesForm form(*m_config, *m_set);
    form.prepare(TDatabasesForm::Mode::Manage);
    form.show();
    // Row 2 is deleted first, so the check that slots are unchanged also covers a deletion made
    // before Open.
    form.setCurrentRow(2);
    QTest::mouseClick(form.deleteButton(), Qt::LeftButton); // forgotten: Open does not write the list
    form.setCurrentRow(0);
    QTest::mouseClick(form.openButton(), Qt::LeftButton);
    // No means the current database is not kept, and the form closes on the file. Cancel leaves
    // the form open with no path chosen.
    QCOMPARE(form.isVisible(), !opens);
    QCOMPARE(form.chosenPath(), opens ? m_first : QString());
    QCOMPARE(slotPaths(), before);
}

void TestDatabasesForm::keys_data()
{
    QTest::addColumn<bool>("launcher");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("opened");
    // Space opens the current row in both modes. Return opens it only in the launcher; in manage
    // mode it acts as OK and closes without a path. Escape closes in both modes without a path.
    QTest::newRow("space, manage") << false << int(Qt::Key_Space) << true << true;
    QTest::newRow("space, launcher") << true << int(Qt::Key_Space) << true << true;
    QTest::newRow("enter, launcher") << true << int(Qt::Key_Return) << true << true;
    QTest::newRow("enter, manage is OK") << false << int(Qt::Key_Return) << true << false;
    QTest::newRow("escape, launcher") << true << int(Qt::Key_Escape) << true << false;
    QTest::newRow("escape, manage") << false << int(Qt::Key_Escape) << true << false;
}

void TestDatabasesForm::keys()
{
    QFETCH(bool, launcher);
    QFETCH(int, key);
    QFETCH(bool, closed);
    QFETCH(bool, opened);
    TDatabasesForm form(*m_config, *m_set);
    form.prepare(launcher ? TDatabasesForm::Mode::Launcher : TDatabasesForm::Mode::Manage);
    form.show();
    // Row 2 is the second real file, so any opening key yields m_second.
    form.setCurrentRow(2);
    // Focus on the list makes the key reach it rather than a button.
    form.databaseList()->setFocus();
    QTest::keyClick(form.databaseList(), Qt::Key(key));
    QCOMPARE(!form.isVisible(), closed);
    QCOMPARE(form.chosenPath(), opened ? m_second : QString());
}

void TestDatabasesForm::doubleClickOpensOnlyExistingFiles()
{
    TDatabasesForm form(*m_config, *m_set);
    form.prepare(TDatabasesForm::Mode::Launcher);
    form.show();
    QListWidget *list = form.databaseList();
    // A single click first makes the row current; the double click then lands at the same centre
    // point.
    const auto doubleClick = [list](int row) {
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    };
    // Row 1 is the missing file: the double click leaves the form open and chooses nothing.
    doubleClick(1);
    QVERIFY(form.isVisible());
    QVERIFY(form.chosenPath().isEmpty());
    doubleClick(2);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.chosenPath(), m_second);
}

void TestDatabasesForm::launcherNeedsMoreThanOneDatabase()
{
    int shown = 0;
    TModalRunner::setDriver([&shown](QDialog &dialog) {
        ++shown;
        auto &form = static_cast<TDatabasesForm &>(dialog);
        // Return in the launcher opens row 2, and that path is what runLauncher returns.
        form.setCurrentRow(2);
        QTest::keyClick(form.databaseList(), Qt::Key_Return);
        return form.result();
    });
    QCOMPARE(TDatabasesForm::runLauncher(*m_config, *m_set), m_second);
    QCOMPARE(shown, 1);

    const TDatabase empty = m_config->makeDatabase(TDatabase::emptySlotText());
    // Only one real database is left in the slots: runLauncher returns an empty path without
    // showing the form, so the count stays at 1.
    m_config->Recent = {empty, m_config->makeDatabase(m_first), empty, empty, empty};
    QVERIFY(TDatabasesForm::runLauncher(*m_config, *m_set).isEmpty());
    QCOMPARE(shown, 1);
}

QTEST_MAIN(TestDatabasesForm)
#include "tst_databasesform.moc"
