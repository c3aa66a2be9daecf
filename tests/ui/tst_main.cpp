/*
 * Drives the library program's main window with Qt Test. initTestCase generates one data set of
 * 300 books. Most tests copy it into a fresh temporary folder through copyDataSet, which also
 * points the global program flags at the copy, and then open a DataSetWindow over it. Scripted
 * interactions answer and record the questions the window asks, and refuseDialogs installs a modal
 * driver that names and rejects every dialog. init resets the global flags before each test, so
 * one test's database path cannot carry into the next. Other tests start the copied executable as
 * real processes to check backup mode, the hand-over of a database from a later start to a running
 * one, and SIGTERM ends, reading the markers a test hook writes to standard error.
 */
#include "core/TConfiguration.h"
#include "core/TIniFile.h"
#include "core/TProgramFlags.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "data/TLoan.h"
#include "grid/TGridColumn.h"
#include "grid/TGridColumnSets.h"
#include "library/TCommandState.h"
#include "library/TBackup.h"
#include "library/TLibrary.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TApplication.h"
#include "ui/core/TDetailPanel.h"
#include "ui/widgets/TGuiInteraction.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/core/TMainGeometry.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/grid/TGridView.h"

#include <QAction>
#include <QDialog>
#include <QScopeGuard>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QLineEdit>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QToolButton>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {
// A main window over a copy of the generated data set.
struct DataSetWindow : TTestWindow
{
    using TTestWindow::TTestWindow;
    // The first display row of the books list whose book is (or is not) lent, after `after`.
    int bookRow(bool lent, int after = 0) const
    {
        // Display rows are 1-based: the scan starts just after `after` and includes
        // DisplayRowCount. For example, bookRow(true, lent) finds the next lent book below the
        // first one.
        const TGrid &books = main->grid(TGridKind::Books);
        for (int row = after + 1; row <= books.DisplayRowCount(); ++row) {
            // The books grid is taken to hold TBook records. A row that yields no record fails the
            // null check and is skipped.
            const auto *book = static_cast<const TBook *>(books.RecordAt(row));
            if (book && book->Lent == lent)
                return row;
        }
        // -1 means no such book. Callers check for a positive row before using it.
        return -1;
    }
};

// Every dialog the window opens is named in `dialogs` and refused at once,
// until the returned guard goes.
auto refuseDialogs(QStringList &dialogs)
{
    // The lambda keeps a reference to `dialogs`, so the list must outlive the returned guard. The
    // dialog is answered Rejected at once, so no test ever waits on it.
    TModalRunner::setDriver([&dialogs](QDialog &dialog) {
        dialogs << dialog.objectName();
        return int(QDialog::Rejected);
    });
    // The guard puts back an empty driver when it is destroyed. Callers bind it to a named const
    // so the driver lasts for the whole test. A guard that is not bound would be destroyed at the
    // end of its statement and drop the driver at once.
    return qScopeGuard([] { TModalRunner::setDriver({}); });
}
} // namespace

// QTest runs these private slots in declaration order. Each *_data slot feeds the test slot of the
// same name, row by row, and init runs before every test.
class TestMain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void selectionShowsTheLoanCommands();
    void modesHideTheirTabsAndCommands();
    void keys_data();
    void keys();
    void doubleClickOnAnAuthorsBookSelectsIt();
    void authorBooksWaitForTheirTabAfterAFilter();
    void geometryIsKept();
    void resetDimensionsForgetsTheLayout_data();
    void resetDimensionsForgetsTheLayout();
    void databaseLabelsReachTheLists();
    void detailPanelShowsFlagsAndOneCycle();
    void detailPanelCodeColour_data();
    void detailPanelCodeColour();
    void detailPanelRating_data();
    void detailPanelRating();
    void detailPanelButtonsSelectTheRelatedRecord();
    void smallScreenWarningSpeaksOfThisDesktop();
    void cancelKeepsNeverSavedBooksOpen();
    void noClosesWithoutSavingTheBooks();
    void quitWithoutSavingAsksNothing();
    void listsShowTheDataSet();
    void fileCommandsEndToEnd();
    void droppedFiles_data();
    void droppedFiles();
    void anotherInstanceMessage();
    void backupModeMakesTheFolderAndExits_data();
    void backupModeMakesTheFolderAndExits();
    void secondStartHandsOverItsDatabase();
    void sessionEndsWhileQuestionsAreOpen();
    void oneCurrentBookForHighlightDetailsAndCopy();
    void listsStayWhileDeletionIsAsked_data();
    void listsStayWhileDeletionIsAsked();
    void handOverWaitsForTheOpenDialog_data();
    void handOverWaitsForTheOpenDialog();
    void detailsShowTheSelectedCurrentRecord();
    void ctrlAInTheFilterBoxSelectsItsText();
    void libraryProgressAndMessagesReachTheWindow();

private:
    // A fresh copy of the generated data set; the book database path.
    QString copyDataSet(const QTemporaryDir &into);

    // First: the per-user folders of this test, before anything reads them.
    TTestHome m_home;
    // Scratch folder for tests that build a TLibrary directly. init gives it picture folders, and
    // droppedFiles writes its files here.
    QTemporaryDir m_tmp;
    // Holds the database generated once in initTestCase. copyDataSet copies its top-level files
    // into each test's own folder.
    QTemporaryDir m_dataSet;
    // A copy of the program: it keeps its settings in its own folder.
    QTemporaryDir m_program;
    // Path of the executable copy inside m_program, started by the process-level tests.
    QString m_app;
};

// Runs once before all tests. Every step is verified, so a failure here stops the whole run before
// any window opens.
void TestMain::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_app = m_program.path() + QStringLiteral("/tomary");
    // QFile::copy does not overwrite an existing file. m_program is a fresh temporary folder, so
    // the destination does not exist yet.
    QVERIFY(QFile::copy(QStringLiteral(TOMARY_APP_PATH), m_app));
    // The permissions are set explicitly to owner read, write and execute, so QProcess can start
    // the copy.
    QVERIFY(QFile::setPermissions(m_app, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The picture folders are made before generation, in the same layout copyDataSet gives each
    // copy.
    QDir().mkpath(m_dataSet.path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_dataSet.path() + QStringLiteral("/Auteur"));
    // The generator is run through runCli and must exit with code 0. Whatever it writes beside
    // Bib.LIV in this folder is carried into every copy.
    QCOMPARE(runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"),
                     m_dataSet.path() + QStringLiteral("/Bib.LIV")})
                 .code,
             0);
}

// Each caller passes its own QTemporaryDir, so tests never share a database file.
QString TestMain::copyDataSet(const QTemporaryDir &into)
{
    // The picture folders are made so a window opened on the copy asks no first-run question about
    // them.
    QDir().mkpath(into.path() + QStringLiteral("/Livre"));
    QDir().mkpath(into.path() + QStringLiteral("/Auteur"));
    const QDir from(m_dataSet.path());
    // Only plain files at the top level are listed (QDir::Files), and the picture subfolders are
    // not copied. They are made empty above.
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), into.path() + QLatin1Char('/') + name);
    const QString book = into.path() + QStringLiteral("/Bib.LIV");
    // Side effect: the global flags now point at this copy. The next DataSetWindow or TLibrary
    // opens it, until init resets the flags.
    programFlags().switches.databasePath = book;
    return book;
}

// Checks that loan commands follow the lent state of the selection, and that the command table and
// the window's actions agree.
void TestMain::selectionShowsTheLoanCommands()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    TGrid &books = w.main->grid(TGridKind::Books);
    // The second lent book is looked for only after the first, so the two rows differ.
    const int lent = w.bookRow(true);
    const int lent2 = w.bookRow(true, lent);
    const int free = w.bookRow(false);
    // bookRow returns -1 when nothing matches, so the data set must hold at least two lent books
    // and one free book.
    QVERIFY(lent > 0 && lent2 > 0 && free > 0);
    QAction *lend = w.action("actBookLoan");
    QAction *edit = w.action("actBookLoanEdit");
    QAction *remove = w.action("actBookDelete");
    // Nothing selected (the current book is, at start): nothing to delete.
    books.SelectionModel().UnselectAll();
    // A current row remains after UnselectAll, yet delete is off. Delete follows the selection,
    // not the current row.
    QVERIFY(!remove->isEnabled());

    // Two books, one on loan: lend and edit the loan are both offered.
    books.SelectionModel().SetRowSelected(lent, true);
    // The selection now mixes one lent book and one free book.
    books.SelectionModel().SetRowSelected(free, true);
    // With a free book in the selection, lending is still offered.
    QVERIFY(lend->isVisible());
    QVERIFY(edit->isVisible());
    // With one lent book selected, edit uses its singular caption.
    QCOMPARE(edit->text(), QStringLiteral("&Modifier le prêt..."));
    QVERIFY(remove->isEnabled());
    QVERIFY(lend->isEnabled());

    // Two books on loan: the plural captions, nothing to lend.
    books.SelectionModel().SetRowSelected(free, false);
    // Swapping the free book for the second lent one leaves only lent books selected.
    books.SelectionModel().SetRowSelected(lent2, true);
    // With no free book in the selection, lend is hidden.
    QVERIFY(!lend->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("&Modifier les prêts..."));
    QCOMPARE(w.action("actBookLoanClose")->text(), QStringLiteral("&Clôturer les prêts"));

    // Every ruled command is a command of the window, and no command that
    // this version does not carry out is ever enabled.
    for (const QString &name : TCommandState(TCommandState::Input()).commands().keys())
        QVERIFY2(w.main->findChild<QAction *>(name), qPrintable(name));
    // The loop above looks up, by name, each command that a default-input TCommandState rules.
    // This loop checks the other way round: any window action that actions() reports as not
    // available must be disabled.
    for (QAction *a : w.main->actions().all()) {
        if (!w.main->actions().isAvailable(a->objectName()))
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    }
}

// The loan and author modes are switched off in turn. Their tabs and commands must disappear only
// after refreshState.
void TestMain::modesHideTheirTabsAndCommands()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    // The loan tab, index 2, is shown while the loan mode is on, as it is with the generated
    // configuration.
    QVERIFY(w.main->tabs()->isTabVisible(2));
    // A lent book is selected so that edit-loan is visible before the loan mode is switched off.
    w.main->grid(TGridKind::Books).SelectionModel().SetRowSelected(w.bookRow(true), true);
    QVERIFY(w.action("actBookLoanEdit")->isVisible());

    // Changing the configuration alone does not update the window. refreshState below applies it.
    w.library.configuration().ModePret = false;
    w.main->refreshState();
    // Only the loan tab goes: the authors' tab, index 1, stays.
    QVERIFY(!w.main->tabs()->isTabVisible(2));
    QVERIFY(w.main->tabs()->isTabVisible(1));
    QVERIFY(!w.action("actBookLoanEdit")->isVisible());
    // Importing loans goes with the loan mode, while importing authors stays.
    QVERIFY(!w.action("actFileImportLoanDatabase")->isVisible());
    QVERIFY(w.action("actFileImportAuthorDatabase")->isVisible());

    w.library.configuration().ModeAuteur = false;
    // The authors' tab is made current before the author mode is turned off, so the refresh must
    // move the current tab off a hidden one.
    w.main->tabs()->setCurrentIndex(1);
    w.main->refreshState();
    QVERIFY(!w.main->tabs()->isTabVisible(1));
    // The current tab falls back to 0.
    QCOMPARE(w.main->tabs()->currentIndex(), 0);
    QVERIFY(!w.action("actAuthorAdd")->isVisible());
}

// Each row gives the tab, the key and its modifiers, whether the book database is locked, the
// question expected (if any), the answer to give, and how many records the key must remove.
void TestMain::keys_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("booksLocked");
    QTest::addColumn<QString>("question"); // empty: none
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("deleted");
    // Keys and modifiers are kept as int columns and cast back to Qt::Key and
    // Qt::KeyboardModifiers in keys().
    const int ctrl = Qt::ControlModifier;
    const QString book = QStringLiteral("Souhaitez-vous effacer cette entrée de la base des livres ?");
    const QString loan = QStringLiteral("Souhaitez-vous effacer cette entrée de la base des prêts ?");
    // Ctrl+E answered Yes deletes one book, and answered No deletes none.
    QTest::newRow("Ctrl+E on books, Yes") << 0 << int(Qt::Key_E) << ctrl << false << book << true << 1;
    QTest::newRow("Ctrl+E on books, No") << 0 << int(Qt::Key_E) << ctrl << false << book << false << 0;
    QTest::newRow("Delete in the books") << 0 << int(Qt::Key_Delete) << 0 << false << book << true << 1;
    // Tab 2 works on the loans list, whose question names the loan base.
    QTest::newRow("Ctrl+E on loans") << 2 << int(Qt::Key_E) << ctrl << false << loan << true << 1;
    QTest::newRow("Delete in the loans") << 2 << int(Qt::Key_Delete) << 0 << false << loan << true << 1;
    // With the books locked, Ctrl+E on books asks nothing and deletes nothing. The next row shows
    // that loans can still be deleted under the same lock.
    QTest::newRow("Ctrl+E on books, books locked") << 0 << int(Qt::Key_E) << ctrl << true << QString() << false << 0;
    QTest::newRow("Ctrl+E on loans, books locked") << 2 << int(Qt::Key_E) << ctrl << true << loan << true << 1;
    // Extra modifiers, or a different key, must not trigger deletion: no question, nothing
    // removed.
    QTest::newRow("Ctrl+Shift+E on books")
        << 0 << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::ShiftModifier) << false << QString() << false << 0;
    QTest::newRow("Ctrl+F1 on books") << 0 << int(Qt::Key_F1) << ctrl << false << QString() << false << 0;
    QTest::newRow("Ctrl+NumPad1 on books")
        << 0 << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::KeypadModifier) << false << QString() << false << 0;
    // The book editor opens and is cancelled.
    QTest::newRow("Ctrl+A on books") << 0 << int(Qt::Key_A) << ctrl << false << QString() << false << 0;
}

// Every row runs on a fresh copy of the data set, so the deletions of one row do not affect the
// next.
void TestMain::keys()
{
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, booksLocked);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    QStringList dialogs;
    // Named so the guard lives until the end of the test. Any dialog is recorded in `dialogs` and
    // rejected.
    const auto noDriver = refuseDialogs(dialogs);
    if (booksLocked) {
        // Both settings are turned on together for the locked rows.
        w.library.configuration().LockActive = true;
        w.library.configuration().LockBookDatabase = true;
    }
    w.main->tabs()->setCurrentIndex(tab);
    // refreshState applies the tab change and the lock to the window's command states before the
    // key is sent.
    w.main->refreshState();
    // Only tab 2 maps to loans. Every other tab in the rows works on the books.
    const TGridKind kind = tab == 2 ? TGridKind::Loans : TGridKind::Books;
    TGrid &list = w.main->grid(kind);
    // A book that is not lent (no question about its loan).
    const int row = kind == TGridKind::Books ? w.bookRow(false) : 1;
    // The current row and the single selected row are the same record, so the command has exactly
    // one target.
    list.SelectionModel().SetCurrentRow(row);
    list.SelectionModel().SetRowSelected(row, true);
    // The record is kept to check, when nothing was deleted, that the selection still holds it.
    const TGridRow *chosen = list.RecordAt(row);
    const int before = list.RecordCount();
    // An answer is scripted only when the row expects a question. With none scripted, the scripted
    // interaction fails the test on any question.
    if (!question.isEmpty())
        w.answers.expect(question, yes ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);

    // The key goes to the grid view, so the shortcut is handled as it would be from the list
    // itself.
    QTest::keyClick(w.main->gridView(kind), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Only Ctrl+A alone opens a dialog, the book editor, which the driver rejects. Every other row
    // must open none.
    QCOMPARE(dialogs, key == Qt::Key_A && modifiers == int(Qt::ControlModifier) ? QStringList{QStringLiteral("TEditBookForm")}
                                                                              : QStringList());
    QVERIFY(w.answers.done());
    // Exactly one question when one is expected, otherwise none.
    QCOMPARE(w.answers.questions.size(), question.isEmpty() ? 0 : 1);
    // The records removed are compared with the "deleted" column of the row.
    QTEST(before - list.RecordCount(), "deleted");
    // An unchanged count means nothing was deleted, and the selection must be exactly the chosen
    // record.
    if (before == list.RecordCount()) {
        // Nothing deleted: the selection is still there.
        QCOMPARE(list.SelectionModel().SelectedRecords().size(), size_t(1));
        QVERIFY(list.SelectionModel().SelectedRecords().front() == chosen);
    } else if (kind == TGridKind::Books) {
        // A book deletion leaves the books collection marked modified.
        QVERIFY(w.library.books().isModified());
    }
}

// Double-clicking a book in an author's book list either edits it or selects it in the books tab,
// depending on EditionLivres.
void TestMain::doubleClickOnAnAuthorsBookSelectsIt()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    w.main->tabs()->setCurrentIndex(1);
    TGrid &authors = w.main->grid(TGridKind::Authors);
    TGrid &authorBooks = w.main->grid(TGridKind::AuthorBooks);
    // Authors are tried one after another until the author-books list holds at least two records.
    // The loop stops early once it does.
    for (int row = 1; row <= authors.DisplayRowCount() && authorBooks.RecordCount() < 2; ++row) {
        authors.SelectionModel().SetCurrentRow(row);
        authors.SelectionModel().SetSelection({row});
    }
    QVERIFY(authorBooks.RecordCount() >= 2);
    // Row 2 is used, so that a match cannot come from simply taking the first row.
    authorBooks.SelectionModel().SetCurrentRow(2);
    const auto *copy = static_cast<const TBook *>(authorBooks.RecordAt(2));
    // The author-books record links through Original to the record of the main books list, which
    // the later check compares against.
    QVERIFY(copy && copy->Original);

    // With book editing on, the book editor opens on it (the current book
    // is the selected one).
    QStringList dialogs;
    // Named guard: the book editor is recorded and rejected instead of shown.
    const auto noDriver = refuseDialogs(dialogs);
    w.library.configuration().EditionLivres = true;
    // The signal is emitted directly rather than simulating a mouse double-click.
    Q_EMIT w.main->gridView(TGridKind::AuthorBooks)->rowDoubleClicked(2);
    QCOMPARE(dialogs, QStringList{QStringLiteral("TEditBookForm")});
    // With editing on, the window stays on the authors' tab.
    QCOMPARE(w.main->tabs()->currentIndex(), 1);

    w.library.configuration().EditionLivres = false;
    Q_EMIT w.main->gridView(TGridKind::AuthorBooks)->rowDoubleClicked(2);
    // With editing off, the window moves to the books tab.
    QCOMPARE(w.main->tabs()->currentIndex(), 0);
    const TGrid &books = w.main->grid(TGridKind::Books);
    // The current book in the books tab is the original, and it is the only selected record.
    QVERIFY(books.RecordAt(books.SelectionModel().CurrentRow()) == copy->Original);
    QCOMPARE(books.SelectionModel().SelectedRecords().size(), size_t(1));
}

// The author-books list is rebuilt only while the authors' tab is current, except when an author
// is chosen directly.
void TestMain::authorBooksWaitForTheirTabAfterAFilter()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    QCOMPARE(w.main->tabs()->currentIndex(), 0);
    TGrid &authors = w.main->grid(TGridKind::Authors);
    TGrid &authorBooks = w.main->grid(TGridKind::AuthorBooks);
    // Chosen by hand on another tab: the list follows at once.
    authors.SelectionModel().SetCurrentRow(1);
    authors.SelectionModel().SetSelection({1});
    const TGridRow *first = authors.RecordAt(1);
    QVERIFY(first);
    const int books = authorBooks.RecordCount();
    QVERIFY(books > 0);

    // A filter that empties the authors list, then its clearing: the first
    // author is current again, and its books wait for the authors' tab.
    auto *box = w.main->findChild<QLineEdit *>(QStringLiteral("zdsFilter"));
    QVERIFY(box);
    // A string that matches no author, so the authors list shows nothing.
    box->setText(QStringLiteral("zzqxzzqx"));
    QCOMPARE(authors.ShownRecordCount(), 0);
    // Clearing the filter restores the first author as current, but its books are not rebuilt
    // while tab 0 is current.
    box->clear();
    QCOMPARE(authors.RecordAt(authors.SelectionModel().CurrentRow()), first);
    QCOMPARE(authorBooks.RecordCount(), 0);
    // Switching to the authors' tab builds the list again, with the same count as before.
    w.main->tabs()->setCurrentIndex(1);
    QCOMPARE(authorBooks.RecordCount(), books);

    // On the authors' tab the filter rebuilds the list at once.
    box->setText(QStringLiteral("zzqxzzqx"));
    // With the authors' tab current, the filter empties the author-books list immediately, and
    // clearing it restores the count.
    QCOMPARE(authorBooks.RecordCount(), 0);
    box->clear();
    QCOMPARE(authorBooks.RecordCount(), books);
}

// The window's rectangle and the book splitter's handle position are saved on quit and restored by
// a second window over the same folder.
void TestMain::geometryIsKept()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    const QRect rect(40, 50, 900, 640);
    // Holds the handle position measured in the first window, for comparison in the second.
    int bar = 0;
    {
        DataSetWindow w(folder.path());
        // The window must be shown on screen before geometry and splitter sizes take effect.
        QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
        w.main->setGeometry(rect);
        auto *split = w.main->findChild<QSplitter *>(QStringLiteral("splBook"));
        QVERIFY(split);
        // QTRY waits until the layout has given the splitter its width. 600 pixels leaves room for
        // the split set next.
        QTRY_COMPARE(split->width() > 600, true);
        // The first pane is 300 pixels wide, and the second takes the rest minus the handle.
        split->setSizes({300, split->width() - 300 - split->handleWidth()});
        bar = split->handle(1)->geometry().left();
        // quitWithoutSaving still writes the geometry into the configuration, as the comparisons
        // below show.
        w.main->quitWithoutSaving();
        QCOMPARE(w.library.configuration().MainRect, rect);
        QCOMPARE(w.library.configuration().BookSplitRect.left(), bar);
        // setGeometry gives a normal window, so Maximized must stay off.
        QVERIFY(!w.library.configuration().Maximized);
    }
    DataSetWindow w(folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
    QCOMPARE(w.main->geometry(), rect);
    auto *split = w.main->findChild<QSplitter *>(QStringLiteral("splBook"));
    // QTRY is used because the splitter reaches its saved position only after the layout runs.
    QTRY_COMPARE(split->handle(1)->geometry().left(), bar);
}

// Yes and No to the reset question. Only Yes must drop the saved layout.
void TestMain::resetDimensionsForgetsTheLayout_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The answer decides whether the saved layout sections survive in the settings file written on
// quit.
void TestMain::resetDimensionsForgetsTheLayout()
{
    QFETCH(bool, yes);
    QTemporaryDir folder;
    copyDataSet(folder);
    {
        DataSetWindow w(folder.path());
        QAction *reset = w.action("actMiscellaneousResetDimensions");
        QVERIFY(reset->isEnabled());
        // The expected text is only part of the question. The whole text is checked through
        // questions.first() afterwards.
        w.answers.expect(QStringLiteral("rétablir les dimensions par défaut de la fenêtre principale"),
                         yes ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);
        reset->trigger();
        QVERIFY(w.answers.done());
        // The question actually asked must be exactly the one TMainCommands exposes.
        QCOMPARE(w.answers.questions.first(), TMainCommands::resetDimensionsQuestion());
        QVERIFY(TMainCommands::resetDimensionsQuestion().endsWith(
            QStringLiteral("\nAttention: Les modifications ne seront prises en compte que lors du prochain "
                           "lancement de Tomary")));
        // Quitting writes the settings file that the checks below read.
        w.main->quitWithoutSaving();
    }
    // The settings file sits in the folder the window was opened on.
    QFile ini(folder.path() + QStringLiteral("/Tomary.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The next start takes the built-in layout.
    QCOMPARE(text.contains("[RECT]"), !yes);
    QCOMPARE(text.contains("[GRIDS]"), !yes);
    QCOMPARE(text.contains("PictureSize="), !yes);
}

namespace {
// The user-named columns of the book lists carry the current database's
// labels; a flag without a label is neither shown nor offered.
void checkLabels(TMain &main, const TDatabaseOptions &options, const char *when)
{
    // The same rules apply to the books list, the author-books list and the books search list.
    for (TGridKind kind : {TGridKind::Books, TGridKind::AuthorBooks, TGridKind::BooksSearch}) {
        const TGrid &grid = main.grid(kind);
        // The column at data index 16 is named after the database's custom field label.
        const TGridColumn *custom = grid.ColumnByDataIndex(16);
        QVERIFY2(custom && custom->Name == options.CustomFieldLabel, when);
        // The four flag columns occupy data indexes 24 to 27, one for each entry of FlagLabels.
        for (int i = 0; i < 4; ++i) {
            const TGridColumn *flag = grid.ColumnByDataIndex(24 + i);
            QVERIFY2(flag, when);
            // The failure message adds the column's name to the `when` prefix.
            QVERIFY2(flag->Name == options.FlagLabels[i], qPrintable(QString::fromLatin1(when) + flag->Name));
            // A flag column is available only when its label is not empty.
            QCOMPARE(flag->Available, !options.FlagLabels[i].isEmpty());
        }
    }
    // The header shows the label of a flag column made visible.
    TGrid &books = main.grid(TGridKind::Books);
    // Only the first labelled flag is checked in the header: the loop breaks after it.
    for (int i = 0; i < 4; ++i) {
        if (options.FlagLabels[i].isEmpty())
            continue;
        // The column is made visible, and Refresh places it in the grid.
        books.ColumnByDataIndex(24 + i)->Visible = true;
        books.Refresh();
        const TGridColumn *flag = books.ColumnByDataIndex(24 + i);
        // A negative GridPosition would mean the column was not placed after Refresh.
        QVERIFY2(flag->GridPosition >= 0, when);
        // The header text comes from the grid view's model at the column's grid position.
        QCOMPARE(main.gridView(TGridKind::Books)->model()->headerData(flag->GridPosition, Qt::Horizontal).toString(),
                 options.FlagLabels[i]);
        break;
    }
}
} // namespace

// The labels must follow the database through start, merge, new and open.
void TestMain::databaseLabelsReachTheLists()
{
    QTemporaryDir folder;
    const QString bib = copyDataSet(folder);
    DataSetWindow w(folder.path());
    // This is a reference into the configuration, so every later check sees the labels of whatever
    // database is current.
    const TDatabaseOptions &options = w.library.configuration().Database;
    // Opened at start: the generated database names three flags.
    QCOMPARE(options.FlagLabels[0], QStringLiteral("Lu"));
    // The fourth flag has no label in the generated database, so checkLabels expects its column to
    // be unavailable.
    QVERIFY(options.FlagLabels[3].isEmpty());
    checkLabels(*w.main, options, "start: ");

    // Merge (enabled while there are books): the result keeps labels the
    // lists show.
    w.answers.expectChoice(bib);
    // The merge command must be enabled while the list holds books.
    QVERIFY(w.action("actFileMerge")->isEnabled());
    w.action("actFileMerge")->trigger();
    QVERIFY(w.answers.done());
    checkLabels(*w.main, options, "merge: ");

    // New: the default labels, every flag back.
    w.answers.expect(QStringLiteral("nouvelle base"), TUserInteraction::Answer::No);
    // New asks about unsaved changes, because the merge left the books modified. The answer No
    // discards them.
    w.action("actFileNew")->trigger();
    QVERIFY(w.answers.done());
    // A new database restores a label for the fourth flag as well.
    QCOMPARE(options.FlagLabels[3], QStringLiteral("à compléter"));
    checkLabels(*w.main, options, "new: ");

    // Open.
    w.answers.expectChoice(bib);
    // Reopening the generated file brings back its own labels.
    w.action("actFileOpen")->trigger();
    QVERIFY(w.answers.done());
    QCOMPARE(options.FlagLabels[1], QStringLiteral("Dédicacé"));
    checkLabels(*w.main, options, "open: ");
}

// In the books' detail panel, flags appear as read-only check boxes and the cycle field appears
// once.
void TestMain::detailPanelShowsFlagsAndOneCycle()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    TGrid &books = w.main->grid(TGridKind::Books);
    // A book in a cycle with its first flag set.
    int row = 1;
    // Value 17 is the field shown as the cycle later in this test. The loop looks for a book where
    // it is set and flag 1 is on.
    for (; row <= books.DisplayRowCount(); ++row) {
        const auto *book = static_cast<const TBook *>(books.RecordAt(row));
        if (book && !book->Values.text(17).isEmpty() && book->Flag(1))
            break;
    }
    // Running past the last row would mean no book fits, which would make the checks below
    // meaningless.
    QVERIFY(row <= books.DisplayRowCount());
    books.SelectionModel().SetCurrentRow(row);
    const TDetailPanel *panel = w.main->detailPanel(TGridKind::Books);

    // The flags are check boxes under their labels; the unlabelled fourth
    // is not there.
    const auto *first = panel->findChild<QCheckBox *>(QStringLiteral("fld23"));
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("Lu"));
    QVERIFY(first->isChecked());
    const auto *second = panel->findChild<QCheckBox *>(QStringLiteral("fld24"));
    QVERIFY(second);
    QCOMPARE(second->text(), QStringLiteral("Dédicacé"));
    const auto *fourth = panel->findChild<QCheckBox *>(QStringLiteral("fld26"));
    QVERIFY(!fourth || fourth->isHidden());
    // They only show the book: a click leaves them at its values.
    auto *firstBox = const_cast<QCheckBox *>(first);
    // A click must leave the box at the book's value, so it stays checked.
    firstBox->click();
    QVERIFY(firstBox->isChecked());
    // The second box still mirrors the book's flag 2.
    QCOMPARE(second->isChecked(), static_cast<const TBook *>(books.RecordAt(row))->Flag(2));
    // "Cycle" once, with the cycle's name.
    int cycles = 0;
    // Every label in the panel is counted, so a duplicate "Cycle" caption would give 2.
    for (const QLabel *label : panel->findChildren<QLabel *>())
        cycles += label->text() == QStringLiteral("Cycle") ? 1 : 0;
    QCOMPARE(cycles, 1);
    // The cycle value is shown in the line edit named fld17.
    const auto *cycle = panel->findChild<QLineEdit *>(QStringLiteral("fld17"));
    QVERIFY(cycle);
    QCOMPARE(cycle->text(), books.RecordAt(row)->Values.text(17));
}

// Each row gives a code, whether checking is on, and whether the field must turn red.
void TestMain::detailPanelCodeColour_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("red");
    QTest::newRow("valid ISBN-10") << QStringLiteral("2-07-036822-X") << true << false;
    QTest::newRow("valid EAN-13") << QStringLiteral("9782070368228") << true << false;
    // A well-formed EAN-13 with a wrong last digit counts as invalid.
    QTest::newRow("wrong check digit") << QStringLiteral("9782070368221") << true << true;
    QTest::newRow("not a code") << QStringLiteral("abc") << true << true;
    // An empty code and the "..." value are never coloured, even with checking on.
    QTest::newRow("empty") << QString() << true << false;
    QTest::newRow("several values") << QStringLiteral("...") << true << false;
    // With checking off, even a non-code stays uncoloured.
    QTest::newRow("check off") << QStringLiteral("abc") << false << false;
}

// The book code field is light red (8421631) only for a code that is
// neither ISBN nor EAN while the check is on.
void TestMain::detailPanelCodeColour()
{
    // The panel is built over a bare grid and configuration, without any window.
    QFETCH(QString, code);
    QFETCH(bool, check);
    QFETCH(bool, red);
    // The colour used to mark an invalid code has fixed components.
    QCOMPARE(TDetailPanel::invalidCodeColour(), QColor(0xFF, 0x80, 0x80));
    TScriptedInteraction answers;
    // A configuration rooted in the scratch folder, with only the ISBN check changed.
    TConfiguration config(m_tmp.path());
    config.CheckIsbnCode = check;
    TGrid grid(QStringLiteral("grdBooks"));
    // The grid gets the books columns that this configuration defines, which the panel lays out
    // its fields from.
    TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
    TDetailPanel panel(grid, config, TDetailPanel::Kind::Book);
    TBook book;
    // Only the code is set, so the other fields of the book stay empty.
    book.Values.set(toIndex(BookColumn::Code), code);
    panel.showRecord(&book);
    const auto *field = panel.findChild<QLineEdit *>(QStringLiteral("fld10"));
    QVERIFY(field);
    QCOMPARE(field->text(), code);
    // The colour is read from the field's Base palette role.
    const QColor colour = field->palette().color(QPalette::Base);
    QCOMPARE(colour == TDetailPanel::invalidCodeColour(), red);
}

// Rating type 0 with stars on maps known words to symbol strings. The marks type, type 1, and
// stars off both show the value as it is.
void TestMain::detailPanelRating_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stars");
    QTest::addColumn<QString>("shown");
    const QString star(QChar(0x2605));
    // The best rating gives five copies of the star character, and the lowest rating with stars
    // gives a single star.
    QTest::newRow("best") << QStringLiteral("Génial") << 0 << true << star.repeated(5);
    QTest::newRow("worst with stars") << QStringLiteral("Bof") << 0 << true << star;
    QTest::newRow("nul") << QStringLiteral("Nul") << 0 << true << QString(QChar(0x2717));
    // A word outside the known ratings shows as "?". Empty and "..." show nothing.
    QTest::newRow("unknown word") << QStringLiteral("Pas lu") << 0 << true << QStringLiteral("?");
    QTest::newRow("empty") << QString() << 0 << true << QString();
    QTest::newRow("several values") << QStringLiteral("...") << 0 << true << QString();
    QTest::newRow("stars off") << QStringLiteral("Bien") << 0 << false << QStringLiteral("Bien");
    QTest::newRow("marks") << QStringLiteral("15/20") << 1 << true << QStringLiteral("15/20");
}

// ratingText is static, so no panel or window is built for these rows.
void TestMain::detailPanelRating()
{
    QFETCH(QString, value);
    QFETCH(int, type);
    QFETCH(bool, stars);
    QFETCH(QString, shown);
    QCOMPARE(TDetailPanel::ratingText(value, type, stars), shown);
}

// Show-author on a book, show-book and show-borrower on a loan select that
// record in its own tab; the loan view does not exist yet, so its button is
// off with a tooltip saying so.
void TestMain::detailPanelButtonsSelectTheRelatedRecord()
{
    // The button on each field's row selects the related record in its own tab.
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    // The tool button is taken from the parent widget of the named field, that is, the field's
    // row.
    auto button = [&](TGridKind kind, const char *field) {
        QWidget *row = w.main->detailPanel(kind)->findChild<QWidget *>(QString::fromLatin1(field))->parentWidget();
        return row->findChild<QToolButton *>();
    };
    // Returns the record at the grid's current row.
    auto current = [&](TGridKind kind) {
        TGrid &grid = w.main->grid(kind);
        return grid.RecordAt(grid.SelectionModel().CurrentRow());
    };

    // A book whose author is in the author file (not every generated one is).
    TGrid &books = w.main->grid(TGridKind::Books);
    const TAuthorCollection &authors = w.library.collections().authors();
    int row = 1;
    // The first book is searched for whose author names, last, first and nick, are found in the
    // author collection.
    for (; row <= books.DisplayRowCount(); ++row) {
        const auto *b = static_cast<const TBook *>(books.RecordAt(row));
        if (authors.FindByNames(b->AuthorLastName(), b->AuthorFirstName(), b->AuthorNickName()))
            break;
    }
    // At least one such book must exist for the author button to have a target.
    QVERIFY(row <= books.DisplayRowCount());
    books.SelectionModel().SetCurrentRow(row);
    const auto *book = static_cast<const TBook *>(books.RecordAt(row));
    QToolButton *loanButton = button(TGridKind::Books, "fld42");
    QVERIFY(loanButton);
    // Enabled only for a book on loan (its view is tested with the views).
    QCOMPARE(loanButton->isEnabled(), book->currentLoan() != nullptr);
    QToolButton *authorButton = button(TGridKind::Books, "fld0");
    QVERIFY(authorButton && authorButton->isEnabled());
    // The author button switches to tab 1 and makes the book's author current there.
    authorButton->click();
    QCOMPARE(w.main->tabs()->currentIndex(), 1);
    const auto *author = static_cast<const TAuthor *>(current(TGridKind::Authors));
    QVERIFY(author);
    QCOMPARE(author->LastName(), book->AuthorLastName());

    TGrid &loans = w.main->grid(TGridKind::Loans);
    // The generated data set has loans, and the first one must have both a book and a borrower.
    QVERIFY(loans.DisplayRowCount() > 0);
    loans.SelectionModel().SetCurrentRow(1);
    const auto *loan = static_cast<const TLoan *>(loans.RecordAt(1));
    QVERIFY(loan->Book && loan->Borrower());
    // The fld2 button goes to tab 3 with the borrower current. The fld1 button then goes back to
    // tab 0 with the loan's book current.
    button(TGridKind::Loans, "fld2")->click();
    QCOMPARE(w.main->tabs()->currentIndex(), 3);
    QCOMPARE(current(TGridKind::Borrowers), loan->Borrower());
    button(TGridKind::Loans, "fld1")->click();
    QCOMPARE(w.main->tabs()->currentIndex(), 0);
    QCOMPARE(current(TGridKind::Books), loan->Book);
}

// The warning is produced by a static function, so no window is needed.
void TestMain::smallScreenWarningSpeaksOfThisDesktop()
{
    const QString message = TMainGeometry::screenTooSmallMessage();
    // The text must start with the minimum mode, name no particular operating system, and mention
    // the resolution.
    QVERIFY(message.startsWith(QStringLiteral("Tomary ne peut s'exécuter qu'en mode 800x600.")));
    QVERIFY(!message.contains(QStringLiteral("Windows")));
    QVERIFY(message.contains(QStringLiteral("résolution")));
}

// Runs before every test. Resetting the global flags clears the database path that copyDataSet and
// other tests set.
void TestMain::init()
{
    programFlags() = TProgramFlags();
    // Picture folders present: no first-run question about them.
    QDir().mkpath(m_tmp.path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_tmp.path() + QStringLiteral("/Auteur"));
}

// Cancel at the save question on quit leaves the window open and not closing.
void TestMain::cancelKeepsNeverSavedBooksOpen()
{
    TScriptedInteraction answers;
    answers.expect(QStringLiteral("Voulez vous sauvegarder la nouvelle base actuellement en mémoire ?"),
                   TUserInteraction::Answer::Cancel);
    // No database path is set after init, so the library starts on a new database that has never
    // been saved.
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    // The modified mark is what makes quit ask about saving.
    library.books().setModified(true);
    main.quit();
    QVERIFY(answers.done());
    QVERIFY(main.isVisible());
    QVERIFY(!main.isClosing());
}

// The answer No closes the window without saving.
void TestMain::noClosesWithoutSavingTheBooks()
{
    TScriptedInteraction answers;
    // Only part of the save question is given, matched against the question the window asks.
    answers.expect(QStringLiteral("nouvelle base"), TUserInteraction::Answer::No);
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    library.books().setModified(true);
    main.quit();
    QVERIFY(answers.done());
    QVERIFY(!main.isVisible());
}

// quitWithoutSaving closes even a modified database without any question.
void TestMain::quitWithoutSavingAsksNothing()
{
    TScriptedInteraction answers; // any question fails the test
    TLibrary library(m_tmp.path(), answers);
    TMain main(library);
    main.show();
    library.books().setModified(true);
    main.quitWithoutSaving();
    QVERIFY(!main.isVisible());
    QVERIFY(answers.questions.isEmpty());
}

// The list counters follow select-all, the authors' tab and New.
void TestMain::listsShowTheDataSet()
{
    QTemporaryDir data;
    // Its own data set is generated here instead of being copied, with the picture folders made
    // first.
    QDir().mkpath(data.path() + QStringLiteral("/Livre"));
    QDir().mkpath(data.path() + QStringLiteral("/Auteur"));
    const QString book = data.path() + QStringLiteral("/Bib.LIV");
    QCOMPARE(runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("300"), book}).code, 0);

    // The path is set before the library is built, so the library opens it at start.
    programFlags().switches.databasePath = book;
    TScriptedInteraction answers;
    TLibrary library(data.path(), answers);
    TMain main(library);
    main.show();
    auto *counter = main.findChild<QLabel *>(QStringLiteral("stbCounter"));
    QVERIFY(counter);
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 300);
    QCOMPARE(counter->text(), QStringLiteral("300 livres"));
    // Besides 300 books, the generator writes 60 loans, which the loans list shows.
    QCOMPARE(main.grid(TGridKind::Loans).RecordCount(), 60);

    // "Sélection" > "Tout sélectionner" from the books' pop-up.
    main.actions().action(QStringLiteral("actSelectAll"))->trigger();
    // Once books are selected, the counter adds the number selected in parentheses.
    QCOMPARE(counter->text(), QStringLiteral("300 livres (300)"));

    // Choosing an author fills the list of its books.
    main.tabs()->setCurrentIndex(1);
    // The counter follows the current tab. The generated set has 100 authors.
    QCOMPARE(counter->text(), QStringLiteral("100 auteurs"));
    TGrid &authors = main.grid(TGridKind::Authors);
    authors.SelectionModel().SetCurrentRow(1);
    authors.SelectionModel().SetRowSelected(1, true);
    // Choosing an author fills the author-books list.
    QVERIFY(main.grid(TGridKind::AuthorBooks).RecordCount() > 0);

    // New empties the lists (nothing was changed: no question).
    main.actions().action(QStringLiteral("actFileNew"))->trigger();
    // Tab 0 is made current again, so the counter describes the books list.
    main.tabs()->setCurrentIndex(0);
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 0);
    QCOMPARE(counter->text(), QStringLiteral("aucun livre"));
    // No question was asked at any point, including New, since nothing was changed.
    QVERIFY(answers.questions.isEmpty());
    main.quitWithoutSaving();
}

// Open, Save as, New, a recent entry, Merge and Save are run in turn on real files, with the file
// dialogs scripted.
void TestMain::fileCommandsEndToEnd()
{
    QTemporaryDir folder;
    const QString bib = copyDataSet(folder);
    // The path set by copyDataSet is cleared, so the library starts on an empty, new database.
    programFlags().switches.databasePath.clear(); // start on a new, empty database
    const QString copy = folder.path() + QStringLiteral("/Copie.LIV");
    const QString merged = folder.path() + QStringLiteral("/Fusion.LIV");
    TScriptedInteraction answers;
    TLibrary library(folder.path(), answers);
    TMain main(library);
    main.show();
    // Each command must be enabled before it is triggered. The failure message names the action.
    auto trigger = [&main](const char *name) {
        QAction *a = main.actions().action(QString::fromLatin1(name));
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    };
    auto *database = main.findChild<QLabel *>(QStringLiteral("stbDatabase"));
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 0);
    // The status label shows "Nouvelle base" for the unnamed database.
    QCOMPARE(database->text(), QStringLiteral("Nouvelle base"));

    // Open with the file dialog.
    answers.expectChoice(bib);
    // Open takes the scripted choice and loads 300 books and 60 loans. The label becomes the
    // file's base name.
    trigger("actFileOpen");
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 300);
    QCOMPARE(main.grid(TGridKind::Loans).RecordCount(), 60);
    QCOMPARE(database->text(), QStringLiteral("Bib"));

    // Save as: a new file (and its loan file), which becomes the current one.
    answers.expectChoice(folder.path() + QStringLiteral("/Copie"));
    // The chosen name has no extension. Both the .LIV file and the .PRE file are written under it.
    trigger("actFileSaveAs");
    QVERIFY(QFile::exists(copy));
    QVERIFY(QFile::exists(folder.path() + QStringLiteral("/Copie.PRE")));
    QCOMPARE(database->text(), QStringLiteral("Copie"));

    // New, then the first recent database: Bib (Save as does not enter the list).
    trigger("actFileNew");
    // New empties both the books list and the loans list.
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 0);
    QCOMPARE(main.grid(TGridKind::Loans).RecordCount(), 0);
    // The first recent entry is visible, and it names Bib, not Copie.
    QVERIFY(main.actions().action(QStringLiteral("actFileRecentBase1"))->isVisible());
    trigger("actFileRecentBase1");
    QCOMPARE(database->text(), QStringLiteral("Bib"));
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 300);

    // Merge the copy: the same identifiers, nothing added; the result is a
    // new database that has to be saved under a name of its own.
    answers.expectChoice(copy);
    // Merging the copy adds nothing, since its identifiers are the same: the count stays at 300.
    trigger("actFileMerge");
    QCOMPARE(main.grid(TGridKind::Books).RecordCount(), 300);
    // The merge result is a new, modified database.
    QCOMPARE(database->text(), QStringLiteral("Nouvelle base"));
    QVERIFY(library.books().isModified());
    answers.expectChoice(merged);
    // Saving an unnamed database asks for a file name. The scripted choice is the Fusion file.
    trigger("actFileSave");
    QVERIFY(QFile::exists(merged));
    QCOMPARE(database->text(), QStringLiteral("Fusion"));
    QVERIFY(!library.books().isModified());
    QVERIFY(answers.done());
    // Exactly four interactions were recorded, all of them file choices.
    QVERIFY(answers.questions.size() == 4); // the four file choices, no other question
    main.quitWithoutSaving();
}

// Exactly one existing file with a .LIV extension, in either letter case, is accepted.
void TestMain::droppedFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("one LIV") << QStringList{QStringLiteral("Livres.LIV")} << true;
    QTest::newRow("lower-case extension") << QStringList{QStringLiteral("livres.liv")} << true;
    QTest::newRow("two LIV") << QStringList{QStringLiteral("Livres.LIV"), QStringLiteral("livres.liv")} << false;
    QTest::newRow("other extension") << QStringList{QStringLiteral("Livres.PRE")} << false;
    QTest::newRow("missing file") << QStringList{QStringLiteral("absent.LIV")} << false;
    QTest::newRow("nothing") << QStringList{} << false;
}

// The drop test checks the static acceptance rule on a list of paths, without a window.
void TestMain::droppedFiles()
{
    QFETCH(QStringList, names);
    QStringList paths;
    for (const QString &name : names) {
        const QString path = m_tmp.path() + QLatin1Char('/') + name;
        // Names starting with "absent" are not created. Every other name is created as an empty
        // file.
        if (!name.startsWith(QLatin1String("absent"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        paths << path;
    }
    // The result is compared with the row's "accepted" column.
    QTEST(TMain::acceptsDroppedFiles(paths), "accepted");
}

// The exact text is compared, character for character.
void TestMain::anotherInstanceMessage()
{
    QCOMPARE(TApplication::anotherInstanceMessage(),
             QStringLiteral("Une autre instance de Tomary  a été détectée.\nIl est préférable de l'utiliser."));
}

// The argument template takes the temporary folder in place of %1. The folder column is relative
// to that folder, and an empty folder column skips the folder checks.
void TestMain::backupModeMakesTheFolderAndExits_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("previousBackup"); // the folder holds a previous backup (its manifest)
    QTest::addColumn<int>("exitCode");
    // The option is also accepted in capitals. The run succeeds only over a folder that already
    // holds a backup manifest.
    QTest::newRow("capitals, mixed-case folder")
        << QStringLiteral("/BACKUP:%1/Mes Sauvegardes/Lundi") << QStringLiteral("Mes Sauvegardes/Lundi") << true << 0;
    QTest::newRow("a folder that is no backup") << QStringLiteral("/backup:%1/Mes Sauvegardes/Lundi")
                                                << QStringLiteral("Mes Sauvegardes/Lundi") << false << 1;
    // A folder that would sit under a plain file cannot be made, so the run exits with code 1.
    QTest::newRow("folder under a file") << QStringLiteral("/backup:%1/fichier/sous") << QString() << false << 1;
}

// Each row runs the executable in backup mode with /config and checks its exit code and the folder
// it leaves.
void TestMain::backupModeMakesTheFolderAndExits()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QFETCH(bool, previousBackup);
    QTemporaryDir tmp;
    // The plain file is always made, so the third row's path falls under a file.
    QFile plain(tmp.path() + QStringLiteral("/fichier"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = tmp.path() + QLatin1Char('/') + folder;
    if (!folder.isEmpty()) {
        // A subfolder named "vieux" stands for earlier content, so it shows whether the folder was
        // replaced.
        QDir().mkpath(path + QStringLiteral("/vieux"));
        if (previousBackup) {
            // An empty manifest file marks the folder as holding an earlier backup.
            QFile manifest(path + QStringLiteral("/@Backup.sha256"));
            QVERIFY(manifest.open(QIODevice::WriteOnly));
        }
    }
    QProcess tomary;
    tomary.start(m_app, {argument.arg(tmp.path()), QStringLiteral("/config")});
    // The process is given up to 60 seconds to finish.
    QVERIFY(tomary.waitForFinished(60000));
    QTEST(tomary.exitCode(), "exitCode");
    if (!folder.isEmpty()) {
        QDir made(path);
        QVERIFY(made.exists());
        // A previous backup is replaced whole; any other folder is left as it was.
        QCOMPARE(made.exists(QStringLiteral("vieux")), !previousBackup);
        QCOMPARE(made.exists(QStringLiteral("@Backup.txt")), previousBackup);
        if (previousBackup)
            QVERIFY(TBackup::verify(path).ok);
        // The letter case of the folder is the one typed.
        QVERIFY(QDir(tmp.path()).entryList().contains(QStringLiteral("Mes Sauvegardes")));
    }
}

// A second start with a path hands it to the running first process, which opens it and saves it as
// its current database.
void TestMain::secondStartHandsOverItsDatabase()
{
    // The program folder is the executable's: give it its picture folders so
    // a first run there asks nothing.
    const QString programFolder = m_program.path();
    QDir().mkpath(programFolder + QStringLiteral("/Livre"));
    QDir().mkpath(programFolder + QStringLiteral("/Auteur"));
    // The lock and the socket are fixed names under XDG_RUNTIME_DIR, shared by every instance of
    // the user.
    const QString lock = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tomary-Aum.lock");
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tomary-Aum.socket");
    QFile::remove(lock); // left by an earlier run that was killed
    // A fresh configuration: nothing left by an earlier run to reopen.
    QFile::remove(programFolder + QStringLiteral("/Tomary.ini"));
    // The first instance starts with no arguments.
    QProcess first;
    // It tells on its error output when it opens a database (a hook of the test builds).
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With TOMARY_TEST_REPORT set, the first process writes a line to standard error when it opens
    // a database.
    env.insert(QStringLiteral("TOMARY_TEST_REPORT"), QStringLiteral("1"));
    first.setProcessEnvironment(env);
    first.start(m_app, {});
    QVERIFY(first.waitForStarted());
    // Ready when it listens.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&socket] {
            // Each try opens a new local socket, waits up to 100 ms for the connection, and then
            // drops the socket. Tries repeat for up to 60 seconds.
            QLocalSocket probe;
            probe.connectToServer(socket);
            return probe.waitForConnected(100);
        }(),
        60000);

    // The path contains a space, so that it gets split in two when passed to the second start.
    const QString database = m_tmp.path() + QStringLiteral("/Ma base.LIV");
    {
        TScriptedInteraction none;
        // A scratch library writes a one-book database. Its scope ends before the second process
        // starts.
        TLibrary scratch(m_tmp.path(), none);
        scratch.books().addNew()->SetTitle(QStringLiteral("Les Fleurs du mal"));
        // The database must report Saved before it is handed over.
        QCOMPARE(scratch.books().SaveFile(database, false, false), TBookFile::SaveResult::Saved);
    }
    QProcess second;
    // The path comes in two pieces, as a shell without quotes splits it.
    second.start(m_app, database.split(QLatin1Char(' ')));
    // The second start exits normally with code 0 once it has handed the path over, while the
    // first keeps running.
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(first.state() == QProcess::Running);

    // The path reaches the first one through its event loop: its session ends once the database
    // is open (a close that came first would rightly leave the path unopened).
    QByteArray err;
    // The marker expected on the first process's standard error: "OPENED " followed by the path.
    const QByteArray opened = QByteArray("OPENED ").append(database.toUtf8());
    // readAllStandardError drains what it returns, so the output is accumulated in `err` across
    // tries.
    QTRY_VERIFY2_WITH_TIMEOUT((err += first.readAllStandardError()).contains(opened),
                              err.constData(), 60000);
    // The end of the session closes the first one as Quit does.
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    // A normal exit removes the lock file.
    QVERIFY(!QFile::exists(lock));
    // The first one opened what it was handed: that database is the current one it saved.
    QFile ini(programFolder + QStringLiteral("/Tomary.ini"));
    // The settings file is either in the program folder or under XDG_CONFIG_HOME.
    if (!ini.exists())
        ini.setFileName(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tomary/Tomary.ini"));
    QVERIFY2(ini.open(QIODevice::ReadOnly), qPrintable(ini.fileName()));
    // The key NomBaseLivres in section INTERNE holds the handed-over path.
    QCOMPARE(TIniFile::parse(ini.readAll()).readString(QStringLiteral("INTERNE"), QStringLiteral("NomBaseLivres"), {}),
             database);
}

// SIGTERM arrives twice while the first process has a save question open. The process must still
// save its books and exit with code 0.
void TestMain::sessionEndsWhileQuestionsAreOpen()
{
    const QString programFolder = m_program.path();
    QDir().mkpath(programFolder + QStringLiteral("/Livre"));
    QDir().mkpath(programFolder + QStringLiteral("/Auteur"));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A stale lock and settings file from an earlier run are removed, so this start begins fresh.
    QFile::remove(runtime + QStringLiteral("/tomary-Aum.lock"));
    QFile::remove(programFolder + QStringLiteral("/Tomary.ini"));
    QTemporaryDir data;
    const QString book = copyDataSet(data);
    // Generates a database of `count` books at `path` and returns whether the generator exited
    // with code 0.
    auto generate = [](const QString &path, int count) {
        return runCli({QStringLiteral("generate"), QStringLiteral("--books"), QString::number(count), path}).code == 0;
    };
    const QString other = data.path() + QStringLiteral("/Autre.LIV");
    // The small database that the later starts hand over.
    QVERIFY(generate(other, 3));

    // The first instance holds an unsaved change (made through a hook of the test builds).
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TOMARY_TEST_RETITLE makes the first process change a title after opening, and it reports
    // "CHANGED" on standard error.
    env.insert(QStringLiteral("TOMARY_TEST_RETITLE"), QStringLiteral("Titre changé"));
    env.insert(QStringLiteral("TOMARY_TEST_REPORT"), QStringLiteral("1"));
    first.setProcessEnvironment(env);
    first.start(m_app, {book});
    QVERIFY(first.waitForStarted());
    QByteArray err;
    // Output is accumulated, since each read drains it.
    QTRY_VERIFY_WITH_TIMEOUT((err += first.readAllStandardError()).contains("CHANGED"), 60000);

    // Meanwhile a larger file is written over it from outside: the memory now
    // holds fewer books than the file, which a user's close would ask about.
    QVERIFY(generate(book, 320));
    QFile larger(book);
    QVERIFY(larger.open(QIODevice::ReadOnly));
    // These bytes are compared later with the .old copy written on save.
    const QByteArray largerBytes = larger.readAll();
    larger.close();

    // A second start hands over another database: the first asks whether to
    // keep its changes. A third one arrives once that question is open.
    for (int start = 0; start < 2; ++start) {
        // The first pass hands over `other` and waits for the save question. The second pass hands
        // it over again while that question is open.
        QProcess later;
        later.start(m_app, {other});
        QVERIFY(later.waitForFinished(60000));
        QCOMPARE(later.exitStatus(), QProcess::NormalExit);
        QCOMPARE(later.exitCode(), 0);
        if (start == 0) {
            // The question must be open before the second hand-over, which is what this pass
            // tests.
            QTRY_VERIFY2_WITH_TIMEOUT((err += first.readAllStandardError()).contains("ASKED Voulez vous sauvegarder"),
                                      err.constData(), 60000);
        }
        // Every later start exits normally, and the first is still running after each.
        err += first.readAllStandardError();
        QVERIFY2(first.state() == QProcess::Running, err.constData());
    }
    // Neither hand-over opened `other` in the first process.
    QVERIFY2(!err.contains("OPENED"), err.constData());

    // The session ends, with a second signal right behind the first: the
    // open question is answered safely, nothing else is asked, the changes
    // are saved and the process ends.
    ::kill(pid_t(first.processId()), SIGTERM);
    // A 20 ms pause, so the second SIGTERM arrives while the first is being handled.
    QTest::qWait(20);
    ::kill(pid_t(first.processId()), SIGTERM);
    // The process has 30 seconds to exit after the signals.
    QVERIFY2(first.waitForFinished(30000), "still running 30 s after the end of the session");
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);

    // The file holds the books of the memory with the change, the larger one
    // is kept as the ".old" copy.
    QFile old(book + QStringLiteral(".old"));
    // The file that was overwritten on disk, the 320-book one, is kept byte for byte as
    // book.LIV.old.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), largerBytes);
    TScriptedInteraction none;
    TConfiguration config(data.path());
    // A separate collection reloads the saved file: 300 books, one of which carries the changed
    // title.
    TBookCollection books(config, none);
    QCOMPARE(books.LoadFile(book, TBookFile::LoadMode::Open).status, TBookFile::LoadStatus::Loaded);
    QCOMPARE(books.count(), 300);
    bool changed = false;
    for (int i = 0; i < books.count(); ++i)
        changed = changed || books.at(i)->Title() == QStringLiteral("Titre changé");
    QVERIFY(changed);
}

// QTEST_MAIN expands to main(), which creates the application and runs every slot of TestMain. The
// helpers below come before the tests that use them.
QTEST_MAIN(TestMain)
namespace {
// The title shown in the books' detail panel.
QString detailTitle(const TMain &main)
{
    // The panel's line edit named fld5. An empty string is returned when it is absent.
    const auto *field = main.detailPanel(TGridKind::Books)->findChild<QLineEdit *>(QStringLiteral("fld5"));
    return field ? field->text() : QString();
}

// The highlighted rows, the details and the selection agree on one book.
void checkOneCurrentBook(const TMain &main, const char *when)
{
    // The current row must hold a record, be highlighted, be the only selected row, give the only
    // selected record, and show that record's value 5 as the details title.
    const TGrid &books = main.grid(TGridKind::Books);
    const int current = books.SelectionModel().CurrentRow();
    const TGridRow *record = books.RecordAt(current);
    QVERIFY2(record, when);
    QVERIFY2(books.SelectionModel().IsRowHighlighted(current), when);
    QCOMPARE(books.SelectionModel().Selection(), QList<int>{current});
    QCOMPARE(books.SelectionModel().SelectedRecords(), TGridRowList{const_cast<TGridRow *>(record)});
    QVERIFY2(detailTitle(main) == record->Values.text(5), when);
}
} // namespace

// Click, sort, grouping, letter seek and deletion must each leave one book as current,
// highlighted, selected and shown.
void TestMain::oneCurrentBookForHighlightDetailsAndCopy()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    TGrid &books = w.main->grid(TGridKind::Books);
    TGridSelectionModel &selection = books.SelectionModel();
    // A plain click on row 3 is simulated by a press and a release.
    selection.MouseDown(3, Qt::NoModifier);
    selection.MouseUp(3, Qt::NoModifier);
    const TGridRow *clicked = books.RecordAt(3);
    checkOneCurrentBook(*w.main, "after a click");

    // Sorting on the title keeps the book, its highlight and its details.
    for (int i = 0; i < books.ColumnCount(); ++i)
        books.ColumnByPosition(i)->Sort = 0;
    // Every sort key was cleared just above, so the column at data index 6 becomes the only sort
    // key.
    books.ColumnByDataIndex(6)->Sort = 1;
    QVERIFY(books.Refresh());
    // The book must have moved away from row 3, or the sort would prove nothing.
    QVERIFY(books.DisplayRowOf(clicked) != 3);
    QCOMPARE(books.RecordAt(selection.CurrentRow()), clicked);
    checkOneCurrentBook(*w.main, "after a sort");

    // Grouping on the author.
    books.GroupOn(books.ColumnByDataIndex(1), true);
    QCOMPARE(books.RecordAt(selection.CurrentRow()), clicked);
    checkOneCurrentBook(*w.main, "after grouping");
    books.GroupOn(nullptr, true);

    // Seeking a letter moves the highlight and the details together.
    const QChar letter = books.RecordAt(books.DisplayRowCount())->Values.text(0).at(0).toUpper();
    QVERIFY(letter >= u'A' && letter <= u'Z');
    // Qt::Key_A to Qt::Key_Z are consecutive, so for example 'D' gives Key_A + 3 = Key_D.
    const int key = Qt::Key_A + (letter.unicode() - u'A');
    selection.KeyDown(key, Qt::NoModifier);
    selection.KeyUp(key, Qt::NoModifier);
    // The seek lands on a record whose value 0 starts with the letter.
    QVERIFY(books.RecordAt(selection.CurrentRow())->Values.text(0).startsWith(letter, Qt::CaseInsensitive));
    checkOneCurrentBook(*w.main, "after a seek");

    // Deleting the book: the next one becomes current, highlighted and shown.
    const int row = w.bookRow(false);
    selection.MouseDown(row, Qt::NoModifier);
    selection.MouseUp(row, Qt::NoModifier);
    // The record just below the clicked one is expected to become current after the deletion.
    const TGridRow *next = books.RecordAt(row + 1);
    w.answers.expect(QStringLiteral("effacer"), TUserInteraction::Answer::Yes);
    w.action("actBookDelete")->trigger();
    // One book removed from 300.
    QCOMPARE(books.RecordCount(), 299);
    QCOMPARE(books.RecordAt(selection.CurrentRow()), next);
    checkOneCurrentBook(*w.main, "after a deletion");
}

// Answering No leaves all 300 books. Yes deletes one book, or all of them with delete-all.
void TestMain::listsStayWhileDeletionIsAsked_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("left");
    QTest::newRow("delete, no") << QStringLiteral("actBookDelete") << false << 300;
    QTest::newRow("delete, yes") << QStringLiteral("actBookDelete") << true << 299;
    QTest::newRow("delete all, no") << QStringLiteral("actBookDeleteAll") << false << 300;
    QTest::newRow("delete all, yes") << QStringLiteral("actBookDeleteAll") << true << 0;
}

// While the confirmation is open, the list, the details and the counter must still show the state
// from before the command.
void TestMain::listsStayWhileDeletionIsAsked()
{
    QFETCH(QString, command);
    QFETCH(bool, yes);
    QFETCH(int, left);
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    TGrid &books = w.main->grid(TGridKind::Books);
    const int row = w.bookRow(false);
    books.SelectionModel().MouseDown(row, Qt::NoModifier);
    books.SelectionModel().MouseUp(row, Qt::NoModifier);
    const QString title = detailTitle(*w.main);
    auto *counter = w.main->findChild<QLabel *>(QStringLiteral("stbCounter"));
    QVERIFY(counter);
    const QString counted = counter->text();

    int asked = 0;
    // whileAsking runs while the question is shown. Each check inside it compares with the values
    // captured before the command.
    w.answers.whileAsking = [&](const QString &) {
        ++asked;
        QCOMPARE(books.RecordCount(), 300);
        QCOMPARE(books.DisplayRowCount(), 300);
        QCOMPARE(detailTitle(*w.main), title);
        QCOMPARE(counter->text(), counted);
    };
    // An empty expected text, so the row does not depend on the wording of the question.
    w.answers.expect(QString(), yes ? TUserInteraction::Answer::Yes : TUserInteraction::Answer::No);
    w.action(command.toLatin1().constData())->trigger();
    // The question was asked exactly once.
    QCOMPARE(asked, 1);
    QCOMPARE(books.RecordCount(), left);
    // After No, the current book and the details still show the same title.
    if (!yes) {
        QCOMPARE(books.RecordAt(books.SelectionModel().CurrentRow())->Values.text(5), title);
        QCOMPARE(detailTitle(*w.main), title);
    }
}

// Both rows open a dialog through the test hook: the book editor with a new title, or the options
// dialog with none.
void TestMain::handOverWaitsForTheOpenDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("book editor") << QStringLiteral("actBookUpdate") << QStringLiteral("L'Île corrigée pendant la remise");
    QTest::newRow("options") << QStringLiteral("actMiscellaneousOptions") << QString();
}

// A database handed over while a dialog is open waits until the dialog closes, and opens only
// after the current database is closed.
void TestMain::handOverWaitsForTheOpenDialog()
{
    QFETCH(QString, command);
    QFETCH(QString, title);
    // Two real processes with a program folder, settings and runtime folder of their own.
    QTemporaryDir run;
    const QString programFolder = run.path() + QStringLiteral("/programme");
    QVERIFY(QDir().mkpath(programFolder + QStringLiteral("/Livre")));
    QVERIFY(QDir().mkpath(programFolder + QStringLiteral("/Auteur")));
    const QString runtime = run.path() + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    // The runtime folder is restricted to its owner, as XDG_RUNTIME_DIR folders are.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QTemporaryDir data;
    // A is the 300-book copy, and B is a 3-book database written by the command-line tool.
    const QString a = copyDataSet(data);
    const QString b = data.path() + QStringLiteral("/Autre.LIV");
    {
        QProcess cli;
        cli.start(QStringLiteral(TOMARY_CLI_PATH),
                  {QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("3"), b});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
    }
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // B's bytes are kept to show later that the hand-over never wrote to B.
    const QByteArray bBefore = bytes(b);
    // Creating this file is the signal for the hooked dialog to finish with OK.
    const QString go = run.path() + QStringLiteral("/ok");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both processes share this environment: program folder, runtime, config, data and cache all
    // sit under the run folder.
    env.insert(QStringLiteral("TOMARY_PROGRAM_FOLDER"), programFolder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), run.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), run.path() + QStringLiteral("/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), run.path() + QStringLiteral("/cache"));
    QProcess first;
    // Only the first process gets the dialog variables: the command, the go file and the title.
    QProcessEnvironment driven = env;
    driven.insert(QStringLiteral("TOMARY_TEST_DIALOG"), command);
    driven.insert(QStringLiteral("TOMARY_TEST_DIALOG_GO"), go);
    driven.insert(QStringLiteral("TOMARY_TEST_DIALOG_TITLE"), title);
    first.setProcessEnvironment(driven);
    first.start(m_app, {a});
    QVERIFY(first.waitForStarted());
    // If the test fails early, the guard kills the first process so it cannot outlive the test.
    auto stop = qScopeGuard([&first] {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    });
    QByteArray err;
    // Appends what the first process has written since the last read, then looks for the marker.
    auto told = [&](const QByteArray &what) { return (err += first.readAllStandardError()).contains(what); };
    // "DIALOG" means the dialog is open.
    QTRY_VERIFY2_WITH_TIMEOUT(told("DIALOG"), err.constData(), 60000);

    // B is handed over while the dialog is open: it waits, nothing is opened under the dialog.
    QProcess second;
    second.setProcessEnvironment(env);
    // Same environment, so the second process finds the first through the shared runtime folder.
    second.start(m_app, {b});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // Waits for either marker. Only WAITING is acceptable while the dialog is open.
    QTRY_VERIFY2_WITH_TIMEOUT(told("WAITING") || told("OPENED"), err.constData(), 60000);
    QVERIFY2(!err.contains("OPENED"), err.constData());

    // OK: the dialog's changes go to A, then B opens (after A is saved, when asked).
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_VERIFY2_WITH_TIMEOUT(told(QByteArray("OPENED ").append(b.toUtf8())), err.constData(), 60000);
    // A is closed before B is opened.
    QVERIFY2(err.indexOf("CLOSED") < err.indexOf("OPENED"), err.constData());

    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);

    // B is as it was; A holds the edit.
    QCOMPARE(bytes(b), bBefore);
    // When a title was set, A reloads with 300 books and exactly one of them carries that title.
    if (!title.isEmpty()) {
        TScriptedInteraction none;
        TConfiguration config(data.path());
        TBookCollection books(config, none);
        QCOMPARE(books.LoadFile(a, TBookFile::LoadMode::Open).status, TBookFile::LoadStatus::Loaded);
        QCOMPARE(books.count(), 300);
        int edited = 0;
        for (int i = 0; i < books.count(); ++i)
            edited += books.at(i)->Title() == title;
        QCOMPARE(edited, 1);
    }
    // B is the database it kept.
    QFile ini(programFolder + QStringLiteral("/Tomary.ini"));
    if (!ini.exists())
        ini.setFileName(run.path() + QStringLiteral("/config/Tomary/Tomary.ini"));
    QVERIFY2(ini.open(QIODevice::ReadOnly), qPrintable(ini.fileName()));
    QCOMPARE(TIniFile::parse(ini.readAll()).readString(QStringLiteral("INTERNE"), QStringLiteral("NomBaseLivres"), {}),
             b);
}

// After a shift-click and after shift-arrows, the current book is inside the selection and is the
// book shown in the details.
void TestMain::detailsShowTheSelectedCurrentRecord()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    TGrid &books = w.main->grid(TGridKind::Books);
    TGridSelectionModel &selection = books.SelectionModel();
    // At start: the book shown is the current one, and it is selected.
    checkOneCurrentBook(*w.main, "at start");

    // A Shift-click: the clicked book is current, shown and in the range.
    selection.MouseDown(3, Qt::NoModifier);
    selection.MouseUp(3, Qt::NoModifier);
    // Shift-clicking row 8 after row 3 selects rows 3 to 8 inclusive and makes 8 current.
    selection.MouseDown(8, Qt::ShiftModifier);
    selection.MouseUp(8, Qt::ShiftModifier);
    QCOMPARE(selection.CurrentRow(), 8);
    QCOMPARE(selection.Selection(), (QList<int>{3, 4, 5, 6, 7, 8}));
    QCOMPARE(detailTitle(*w.main), books.RecordAt(8)->Values.text(5));

    // Shift and the arrows: the far end is current and shown.
    selection.KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    for (int i = 0; i < 2; ++i) {
        selection.KeyDown(Qt::Key_Down, Qt::ShiftModifier);
        selection.KeyUp(Qt::Key_Down, Qt::ShiftModifier);
    }
    selection.KeyUp(Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(selection.CurrentRow(), 10);
    QVERIFY(selection.IsRowSelected(10));
    QCOMPARE(detailTitle(*w.main), books.RecordAt(10)->Values.text(5));
}

// Ctrl+A selects the text in the filter box, while on the books grid the same keys still open the
// book editor.
void TestMain::ctrlAInTheFilterBoxSelectsItsText()
{
    QTemporaryDir folder;
    copyDataSet(folder);
    DataSetWindow w(folder.path());
    QStringList dialogs;
    const auto noDriver = refuseDialogs(dialogs);
    auto *box = w.main->findChild<QLineEdit *>(QStringLiteral("zdsFilter"));
    QVERIFY(box);
    box->setText(QStringLiteral("zzz"));
    // The cursor is placed inside the text, so a select-all is distinguishable from the plain
    // cursor position.
    box->setCursorPosition(1);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // No dialog opened: the line edit handled Ctrl+A itself.
    QCOMPARE(dialogs, QStringList());
    QCOMPARE(box->selectedText(), QStringLiteral("zzz"));
    // Outside a text box Ctrl+A still adds a book.
    QTest::keyClick(w.main->gridView(TGridKind::Books), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(dialogs, QStringList{QStringLiteral("TEditBookForm")});
}

// The library routes its progress and message calls through the window, while a real
// TGuiInteraction stays behind it.
void TestMain::libraryProgressAndMessagesReachTheWindow()
{
    // The library relays its interaction: the window reaches the real one
    // behind it, lends it the status bar and parents its message boxes.
    TGuiInteraction gui;
    TLibrary library(m_tmp.path(), gui);
    TMain main(library);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *bar = main.findChild<QProgressBar *>(QStringLiteral("pgbProgress"));
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    // The progress range is 0 to 10. A step of 10 leaves the bar at value 10, and hiding it makes
    // it invisible again.
    library.interaction().progressShow(QStringLiteral("Lecture"), 0, 10, false);
    QVERIFY(bar->isVisible());
    library.interaction().progressStep(10);
    QCOMPARE(bar->value(), 10);
    library.interaction().progressHide();
    QVERIFY(!bar->isVisible());

    // QPointer is set to null if the parent widget is destroyed before the comparison.
    QPointer<QWidget> parent;
    bool seen = false;
    // information blocks until its box closes. The timer fires every 20 ms, inside the box's own
    // event loop, and records and closes the first modal widget it finds.
    QTimer poll;
    poll.setInterval(20);
    // The connection uses the main window as context, so it is dropped if the window goes first.
    connect(&poll, &QTimer::timeout, &main, [&] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            seen = true;
            parent = box->parentWidget();
            box->close();
        }
    });
    poll.start();
    library.interaction().information(QStringLiteral("Message"));
    poll.stop();
    QVERIFY(seen);
    // The message box was parented to the main window.
    QCOMPARE(parent.data(), static_cast<QWidget *>(&main));
}

#include "tst_main.moc"
