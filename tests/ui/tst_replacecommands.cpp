// "Remplacer..." from the main window, as a user runs it: when the command
// is enabled, the dialog reset at each opening, the questions answered Yes,
// Yes to all and Cancel, Escape.
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = TUserInteraction::Answer;

// init gives each test a fresh folder and window, and cleanup clears the modal driver before
// destroying them, so a driver holding one test's locals never sees the next test's dialogs.
class TestReplaceCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void enabledByBooksAndLocks();
    void yesToAllThenCancelThenEscape();
    void quickFilterKeepsHiddenBooks();
    void previewThenUndoTheLastRun();

private:
    // The second book has two authors whose last names both contain the search text, and its title
    // is that text too, so a partial search on author names finds three occurrences.
    void addBooks();
    TTestHome m_home;
    // Held by pointer so init and cleanup can rebuild both for every test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TTestWindow> m_window;
};

namespace {
// qFatal stops the run if a named widget is missing, so callers never dereference a null pointer.
template <typename T> T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The dialog's widgets by name.
struct Widgets
{
    // Each widget is looked up at construction, so a renamed widget stops the test at once.
    explicit Widgets(QDialog &d)
        : edtSearch(child<QLineEdit>(d, "edtSearch"))
        , edtReplacement(child<QLineEdit>(d, "edtReplacement"))
        , rbConfirmYes(child<QRadioButton>(d, "rbConfirmYes"))
        , rbBooks(child<QRadioButton>(d, "rbBooks"))
        , stkFields(child<QStackedWidget>(d, "stkFields"))
        , grpBookFields(child<QGroupBox>(d, "grpBookFields"))
        , chkFilter(child<QCheckBox>(d, "chkFilter"))
        , chkPartial(child<QCheckBox>(d, "chkPartial"))
        , chkIgnoreCase(child<QCheckBox>(d, "chkIgnoreCase"))
        , btnOk(child<QPushButton>(d, "btnOk"))
    {}
    QLineEdit *edtSearch;
    QLineEdit *edtReplacement;
    QRadioButton *rbConfirmYes;
    QRadioButton *rbBooks;
    QStackedWidget *stkFields;
    QGroupBox *grpBookFields;
    QCheckBox *chkFilter;
    QCheckBox *chkPartial;
    QCheckBox *chkIgnoreCase;
    QPushButton *btnOk;
};

// The dialog as it must be at each opening.
void checkReset(QDialog &dialog)
{
    Widgets ui(dialog);
    QCOMPARE(dialog.windowTitle(), u"Remplacer du texte"_s);
    QVERIFY(ui.edtSearch->text().isEmpty());
    QVERIFY(ui.edtReplacement->text().isEmpty());
    QVERIFY(ui.rbConfirmYes->isChecked());
    QVERIFY(ui.rbBooks->isChecked());
    // The book fields page is shown, not another record type's.
    QCOMPARE(ui.stkFields->currentWidget(), static_cast<QWidget *>(ui.grpBookFields));
    // The first field of each group is checked, which is why the first run below replaces only
    // author last names and leaves the title alone.
    QVERIFY(dialog.findChild<QRadioButton *>(u"rbBookField0"_s)->isChecked());
    QVERIFY(dialog.findChild<QRadioButton *>(u"rbAuthorField0"_s)->isChecked());
    QVERIFY(!ui.chkFilter->isChecked());
    QVERIFY(!ui.chkPartial->isChecked());
    QVERIFY(!ui.chkIgnoreCase->isChecked());
}
} // namespace

void TestReplaceCommands::init()
{
    QVERIFY(m_home.isValid());
    m_dir = std::make_unique<QTemporaryDir>();
    // The picture folders exist: no question about making them.
    QVERIFY(QDir().mkpath(m_dir->filePath(u"Livre"_s)));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"Auteur"_s)));
    m_window = std::make_unique<TTestWindow>(m_dir->path());
}

void TestReplaceCommands::cleanup()
{
    // Cleared before the window is destroyed, so no driver outlives the locals it captured.
    TModalRunner::setDriver({});
    // The window goes before the folder it uses.
    m_window.reset();
    m_dir.reset();
}

void TestReplaceCommands::addBooks()
{
    TBook *b = m_window->c().books().addNew();
    b->AppendAuthor(u"Dupont"_s, u"Jean"_s, QString(), QString());
    b->SetTitle(u"Le Petit Prince"_s);
    b = m_window->c().books().addNew();
    b->AppendAuthor(u"Dupontel"_s, QString(), QString(), QString());
    b->AppendAuthor(u"Dupont"_s, QString(), QString(), QString());
    b->SetTitle(u"Dupont"_s);
    // The lists are refreshed and the command state recomputed so the window shows the books and
    // the Replace action's enablement follows.
    m_window->main->refreshLists();
    m_window->main->commands().refreshState();
}

void TestReplaceCommands::enabledByBooksAndLocks()
{
    QAction *replace = m_window->action("actMiscellaneousReplace");
    QCOMPARE(replace->shortcut(), QKeySequence(Qt::Key_F6));
    // With no books yet, the command is disabled.
    m_window->main->commands().refreshState();
    QVERIFY(!replace->isEnabled());
    addBooks();
    QVERIFY(replace->isEnabled());
    TConfiguration &config = m_window->library.configuration();
    // With locking active, each of the two locks alone disables the command, and clearing it
    // enables it again.
    config.LockActive = true;
    for (bool *lock : {&config.LockAuthorDatabase, &config.LockBookDatabase}) {
        *lock = true;
        m_window->main->commands().refreshState();
        QVERIFY(!replace->isEnabled());
        *lock = false;
        m_window->main->commands().refreshState();
        QVERIFY(replace->isEnabled());
    }
    config.LockActive = false;
}

void TestReplaceCommands::yesToAllThenCancelThenEscape()
{
    addBooks();
    TBookCollection &books = m_window->c().books();
    // Cleared so the isModified check below reflects only the replace.
    books.setModified(false);
    int opened = 0;
    // First run: partial, the last names; Yes, then Yes to all.
    TModalRunner::setDriver([&](QDialog &dialog) {
        ++opened;
        [&] { checkReset(dialog); }();
        Widgets ui(dialog);
        QTest::keyClicks(ui.edtSearch, u"Dupont"_s);
        QTest::keyClicks(ui.edtReplacement, u"Durand"_s);
        ui.chkPartial->setChecked(true);
        QTest::mouseClick(ui.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    // One question per book: Yes on the first, then Yes to all on the second, so both of its names
    // are replaced without further questions.
    m_window->answers.expect(u"dans le nom d'un auteur du livre 'Le Petit Prince'"_s, Answer::Yes)
        .expect(u"dans le nom d'un auteur du livre 'Dupont'"_s, Answer::YesToAll);
    m_window->trigger("actMiscellaneousReplace");
    QCOMPARE(opened, 1);
    QVERIFY(m_window->answers.done());
    QCOMPARE(m_window->answers.questions.size(), 2);
    // Three occurrences: one in the first book, two in the second book's author names.
    QCOMPARE(m_window->answers.messages.last(), u"I:Nombre d'occurrences remplacées : 3"_s);
    QCOMPARE(books.at(0)->AuthorLastName(), u"Durand"_s);
    // A partial match replaces only the matching part, so the longer name keeps its ending.
    QCOMPARE(books.at(1)->AuthorLastNames.toStringList(), (QStringList{u"Durandel"_s, u"Durand"_s}));
    QVERIFY(books.isModified());

    // Second run, reset again: every field; Yes on the first book, then Cancel.
    TModalRunner::setDriver([&](QDialog &dialog) {
        ++opened;
        [&] { checkReset(dialog); }();
        Widgets ui(dialog);
        QTest::keyClicks(ui.edtSearch, u"durand"_s);
        QTest::keyClicks(ui.edtReplacement, u"Martin"_s);
        ui.chkPartial->setChecked(true);
        // With case ignored, the lower-case search text matches the capitalised names.
        ui.chkIgnoreCase->setChecked(true);
        dialog.findChild<QRadioButton *>(u"rbBookField30"_s)->setChecked(true);
        QTest::mouseClick(ui.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    // Yes on the first book, then Cancel on the second, which ends the run there.
    m_window->answers.expect(u"'Le Petit Prince'"_s, Answer::Yes).expect(u"'Dupont'"_s, Answer::Cancel);
    m_window->trigger("actMiscellaneousReplace");
    QCOMPARE(opened, 2);
    QVERIFY(m_window->answers.done());
    // Only the first book's replacement counts; the second book is unchanged in every field.
    QCOMPARE(m_window->answers.messages.last(), u"I:Nombre d'occurrences remplacées : 1"_s);
    QCOMPARE(books.at(0)->AuthorLastName(), u"Martin"_s);
    QCOMPARE(books.at(1)->AuthorLastNames.toStringList(), (QStringList{u"Durandel"_s, u"Durand"_s}));
    QCOMPARE(books.at(1)->Title(), u"Dupont"_s);

    // Escape: nothing asked, nothing told.
    const int messages = int(m_window->answers.messages.size());
    TModalRunner::setDriver([&](QDialog &dialog) {
        ++opened;
        QTest::keyClicks(Widgets(dialog).edtSearch, u"Martin"_s);
        // Escape closes the dialog with text typed but without running anything.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    m_window->trigger("actMiscellaneousReplace");
    QCOMPARE(opened, 3);
    // No message was added by the escaped run.
    QCOMPARE(m_window->answers.messages.size(), messages);
    QCOMPARE(books.at(0)->AuthorLastName(), u"Martin"_s);
}

void TestReplaceCommands::quickFilterKeepsHiddenBooks()
{
    addBooks();
    TBookCollection &books = m_window->c().books();
    auto *filter = m_window->main->findChild<QLineEdit *>(u"zdsFilter"_s);
    QVERIFY(filter);
    filter->setFocus();
    QTest::keyClicks(filter, u"Prince"_s);
    // Waits, since the quick filter may hide the book only after a delay.
    QTRY_VERIFY(!books.at(1)->Visible);
    QVERIFY(books.at(0)->Visible);
    TModalRunner::setDriver([&](QDialog &dialog) {
        Widgets ui(dialog);
        QTest::keyClicks(ui.edtSearch, u"Dupont"_s);
        QTest::keyClicks(ui.edtReplacement, u"Durand"_s);
        ui.chkPartial->setChecked(true);
        // With the filter box checked, only visible books are searched.
        ui.chkFilter->setChecked(true);
        // No confirmations are asked in this run.
        child<QRadioButton>(dialog, "rbConfirmNo")->setChecked(true);
        QTest::mouseClick(ui.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    m_window->trigger("actMiscellaneousReplace");
    // One occurrence, the only one in the visible book; the hidden book keeps both names.
    QCOMPARE(m_window->answers.messages.last(), u"I:Nombre d'occurrences remplacées : 1"_s);
    QCOMPARE(books.at(0)->AuthorLastName(), u"Durand"_s);
    QCOMPARE(books.at(1)->AuthorLastNames.toStringList(), (QStringList{u"Dupontel"_s, u"Dupont"_s}));
}

void TestReplaceCommands::previewThenUndoTheLastRun()
{
    addBooks();
    TBookCollection &books = m_window->c().books();
    QStringList previewed;
    // Starts true so the later check proves the driver actually read a disabled button.
    bool undoEnabled = true;
    // First opening: the preview, then the run without questions.
    TModalRunner::setDriver([&](QDialog &dialog) {
        // The preview dialog comes through the same driver and is told apart by its object name;
        // columns 0, 2 and 3 give the book title, the old value and the new one.
        if (dialog.objectName() == u"TReplacePreviewForm"_s) {
            auto *grid = dialog.findChild<QTableWidget *>(u"grdEdits"_s);
            for (int r = 0; r < grid->rowCount(); ++r)
                previewed << grid->item(r, 0)->text() + u": "_s + grid->item(r, 2)->text() + u" -> "_s +
                                 grid->item(r, 3)->text();
            QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnClose"_s), Qt::LeftButton);
            return dialog.result();
        }
        Widgets ui(dialog);
        auto *undo = dialog.findChild<QPushButton *>(u"btnUndo"_s);
        // Nothing has been replaced yet, so undo is disabled at the first opening.
        undoEnabled = undo->isEnabled();
        QTest::keyClicks(ui.edtSearch, u"Dupont"_s);
        QTest::keyClicks(ui.edtReplacement, u"Durand"_s);
        ui.chkPartial->setChecked(true);
        dialog.findChild<QRadioButton *>(u"rbConfirmNo"_s)->setChecked(true);
        // Opens the preview from within the replace dialog, which re-enters this driver, and then
        // runs the replace with OK.
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"btnPreview"_s), Qt::LeftButton);
        QTest::mouseClick(ui.btnOk, Qt::LeftButton);
        return dialog.result();
    });
    m_window->trigger("actMiscellaneousReplace");
    QVERIFY(!undoEnabled);
    // One row per replaced name, in book order, and it matches what the run then does.
    QCOMPARE(previewed, (QStringList{u"Le Petit Prince: Dupont -> Durand"_s, u"Dupont: Dupontel -> Durandel"_s,
                                     u"Dupont: Dupont -> Durand"_s}));
    QCOMPARE(books.at(1)->AuthorLastNames.toStringList(), (QStringList{u"Durandel"_s, u"Durand"_s}));

    // Second opening: the undo button puts every value back.
    TModalRunner::setDriver([&](QDialog &dialog) {
        auto *undo = dialog.findChild<QPushButton *>(u"btnUndo"_s);
        undoEnabled = undo->isEnabled();
        QTest::mouseClick(undo, Qt::LeftButton);
        return dialog.result();
    });
    m_window->trigger("actMiscellaneousReplace");
    QVERIFY(undoEnabled);
    // All three replaced values are restored by one undo.
    QCOMPARE(m_window->answers.messages.last(), u"I:Nombre de valeurs rétablies : 3"_s);
    QCOMPARE(books.at(0)->AuthorLastName(), u"Dupont"_s);
    QCOMPARE(books.at(1)->AuthorLastNames.toStringList(), (QStringList{u"Dupontel"_s, u"Dupont"_s}));

    // Once undone, there is nothing left to undo.
    TModalRunner::setDriver([&](QDialog &dialog) {
        // Rejected directly to read the button state without changing anything.
        undoEnabled = dialog.findChild<QPushButton *>(u"btnUndo"_s)->isEnabled();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    m_window->trigger("actMiscellaneousReplace");
    QVERIFY(!undoEnabled);
}

QTEST_MAIN(TestReplaceCommands)
#include "tst_replacecommands.moc"
