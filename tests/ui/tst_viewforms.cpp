/*
 * Tests the four read-only record views, for books, authors, loans and borrowers: how the main
 * window opens them and which fields they fill. initTestCase builds one database on disk, with two
 * authors, several books, two borrowers and four loans around a fixed Now. Each test opens a fresh
 * Window on that folder. init installs a manual clock at Now and a dialog driver that records each
 * modal dialog's class name and rejects it, so a view returns at once and m_opened says which
 * dialog ran. Some tests replace the driver to act inside the dialog while it is modal; cleanup
 * clears it and the clock.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "loans/TLending.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TDetailPanel.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/core/TViewCommands.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/editing/TViewAuthorForm.h"
#include "ui/editing/TViewBookForm.h"
#include "ui/grid/TColorResolver.h"
#include "ui/grid/TGridTableModel.h"
#include "ui/grid/TGridView.h"
#include "ui/loans/TViewBorrowerForm.h"
#include "ui/loans/TViewLoanForm.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TPictureFrame.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {
// Finds a named descendant of type T. qFatal stops the whole run when it is absent, so a renamed
// widget fails loudly instead of through a null dereference.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}
// line, memo, label and box are shorthands for child with the widget types the views use.
QLineEdit *line(QWidget &d, const char *name)
{
    return child<QLineEdit>(d, name);
}
QPlainTextEdit *memo(QWidget &d, const char *name)
{
    return child<QPlainTextEdit>(d, name);
}
QLabel *label(QWidget &d, const char *name)
{
    return child<QLabel>(d, name);
}
QCheckBox *box(QWidget &d, const char *name)
{
    return child<QCheckBox>(d, name);
}

// The fixed now of every test: each due date, delay and living author's age below is measured from
// it.
const QDateTime Now(QDate(2017, 10, 24), QTime(12, 0));

// The library of the tests, started in its window.
struct Window : TTestWindow
{
    // A fixed window size, so the grid shows the same columns and the clicked cell positions are
    // the same on each run.
    explicit Window(const QString &folder)
        : TTestWindow(folder, QSize(1000, 700))
    {}
    TConfiguration &config() { return library.configuration(); }
    TViewCommands &views() { return main->commands().views(); }
    // The row of the record whose value `column` reads `text`.
    int rowOf(TGridKind kind, int column, const QString &text)
    {
        // Rows are searched from 1 to DisplayRowCount, so the result is 1-based, which is why
        // callers subtract one for a model index.
        const TGrid &grid = main->grid(kind);
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            // The record's text in that column must match exactly, case included.
            if (const TGridRow *record = grid.RecordAt(row); record && record->Values.text(column) == text)
                return row;
        }
        // -1 when no displayed row matches: records hidden from the grid are not found here.
        return -1;
    }
    const TGridRow *record(TGridKind kind, int column, const QString &text)
    {
        return main->grid(kind).RecordAt(rowOf(kind, column, text));
    }
};

// The colour of a dialog's left edge: where its gradient begins.
QColor leftEdge(QDialog &dialog)
{
    // Grabs the dialog as drawn, so it must run inside the driver while the dialog is shown.
    return dialog.grab().toImage().pixelColor(1, dialog.height() - 3);
}
} // namespace

// The four read-only views: opened by a double click (or Space) when editing
// is not wanted, by the book panel's show-loan button and by the commands;
// what each shows.
class TestViewForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void doubleClickOpensAView_data();
    void doubleClickOpensAView();
    void bookView();
    void authorViewByName();
    void loanDelay_data();
    void loanDelay();
    void showLoanButton();
    void borrowerViewByName();

private:
    // Must be valid before anything is written; initTestCase checks it first.
    TTestHome m_home;
    // Holds the database built once in initTestCase and reopened by every test. It is removed when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_liv;
    QString m_picture;
    // Manual clock, set back to Now before each test and installed as the app clock.
    TManualClock m_clock{Now};
    // Class names of the dialogs opened since the last clear, in opening order.
    QStringList m_opened;
};

void TestViewForms::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The books get their identifiers from the running clock: each its own.
    setAppClock(nullptr);
    // The book file path. The Livre and Auteur folders are made beside it.
    m_liv = m_dir.filePath(QStringLiteral("Bib.LIV"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Livre")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Auteur")));
    m_picture = m_dir.filePath(QStringLiteral("Auteur/hugo.png"));
    // A 40×60 dark blue image saved as the first author's only picture.
    QImage portrait(40, 60, QImage::Format_RGB32);
    portrait.fill(Qt::darkBlue);
    QVERIFY(portrait.save(m_picture));

    // Scripted interaction: done() at the end confirms that building the data asked nothing
    // unexpected.
    TScriptedInteraction ui;
    TConfiguration config(m_dir.path());
    config.NoWarning = true;
    config.FixedFolder = m_dir.path();
    config.NomBaseLivres = m_liv;
    // The third flag label is empty, which makes the book view hide chkFlag3.
    const QString flags[] = {s("Lu"), s("À relire"), QString(), s("Dédicacé")};
    for (int i = 0; i < 4; ++i)
        config.Database.FlagLabels[i] = flags[i];
    // The custom field label, which the book view shows as the caption of the published place
    // field.
    config.Database.CustomFieldLabel = s("Imprimeur");
    config.computeDatabasePaths(false);
    TCollections c(config, ui);

    TAuthor *hugo = c.authors().addNew(s("Hugo"), s("Victor"), QString());
    hugo->SetBirthDate(s("26/02/1802"));
    hugo->SetBirthPlace(s("Besançon"));
    hugo->SetDeathDate(s("22/05/1885"));
    hugo->SetDeathPlace(s("Paris"));
    hugo->SetNationality(s("Française"));
    hugo->SetPeriod(s("XIXe siècle"));
    hugo->SetComments(s("Poète\r\nromancier"));
    hugo->Pictures.assign({m_picture});
    hugo->Links.assign({s("https://example.org/hugo")});
    TAuthor *voltaire = c.authors().addNew(s("Arouet"), s("François-Marie"), s("Voltaire"));
    voltaire->SetBirthDate(s("21/11/1694"));

    // Adds a book with one author in the Auteur role and a title. The books lent below are built
    // with it too.
    auto book = [&c](const char *last, const char *first, const char *nick, const char *title) {
        TBook *b = c.books().addNew();
        b->AppendAuthor(s(last), s(first), s(nick), s("Auteur"));
        b->SetTitle(s(title));
        return b;
    };
    TBook *miserables = book("Hugo", "Victor", "", "Les Misérables");
    miserables->AppendAuthor(s("Bayard"), s("Émile"), QString(), s("Illustrateur"));
    miserables->SetCode(s("9782070409228"));
    miserables->SetRating(s("Très bien"));
    // Flags 1 and 4 are set and 2 is left off. The book view test clicks 1 and 2 and expects this
    // state back.
    miserables->SetFlag(1, true);
    miserables->SetFlag(4, true);
    miserables->SetPublishedPlace(s("Firmin-Didot"));
    miserables->SetCost(s("12,50"));
    miserables->SetCurrency(s("€"));
    miserables->SetQuote(s("30"));
    miserables->SetQuoteCurrency(s("$"));
    miserables->SetSummary(s("Jean Valjean\r\net Javert"));
    miserables->SetKeywords(s("roman, bagne"));
    miserables->Links.assign({s("https://example.org/miserables")});
    // A second book with a code that the view colours while the ISBN check is on, and with no
    // rating or flags.
    book("Arouet", "François-Marie", "Voltaire", "Candide")->SetCode(s("2070-3682"));
    // Two borrowers: the first has no address or comments and borrows all four books; the second
    // has every field filled.
    c.borrowers().addNew(s("Durand"), s("Anne"), s("A1"));
    TBorrower *martin = c.borrowers().addNew(s("Martin"), s("Paul"), s("P2"));
    martin->SetText(BorrowerColumn::Address, s("12, rue des Lilas"));
    martin->SetText(BorrowerColumn::City, s("Paris"));
    martin->SetText(BorrowerColumn::Email, s("paul.martin@example.org"));
    martin->SetText(BorrowerColumn::Comments, s("Voisin\r\ndu 3e"));

    // Loans late, due today, ahead, returned; today is 24/10/2017.
    TLending lending(c);
    // Due ten days before Now, on Now, six days after Now, and one already returned. All are lent
    // on the same day to the same borrower.
    const struct
    {
        const char *title, *due, *returned;
    } loans[] = {{"Notre-Dame de Paris", "14/10/2017", ""},
                 {"Zadig", "24/10/2017", ""},
                 {"L'Ingénu", "30/10/2017", ""},
                 {"Micromégas", "01/10/2017", "20/10/2017"}};
    for (const auto &l : loans) {
        // Each lent book is a new book by the first author, so every loan view shows that author.
        TBook *lent = book("Hugo", "Victor", "", l.title);
        TLoanValues v;
        v.authorName = lent->AuthorsText();
        v.bookTitle = lent->Title();
        v.lastName = s("Durand");
        v.firstName = s("Anne");
        v.code = s("A1");
        v.loanDate = s("01/09/2017");
        v.dueDate = s(l.due);
        v.returnedDate = s(l.returned);
        v.comments = s("Prêt de ") + s(l.title);
        QVERIFY(lending.LendBook(lent, v));
    }
    // Everything is saved to disk, because each test reopens the folder from scratch.
    QCOMPARE(c.books().SaveFile(m_liv, false, true), TBookFile::SaveResult::Saved);
    QCOMPARE(c.authors().SaveFile(), TAuthorFile::SaveResult::Saved);
    QCOMPARE(c.borrowers().SaveFile(), TBorrowerFile::SaveResult::Saved);
    QCOMPARE(c.loans().SaveFile(), TLoanFile::SaveResult::Saved);
    c.borrowers().releaseLock();
    QVERIFY(ui.done());
}

void TestViewForms::init()
{
    m_clock.setNow(Now);
    setAppClock(&m_clock);
    // The database path goes through the program flags, so each Window opens the file built in
    // initTestCase.
    programFlags().switches.databasePath = m_liv;
    m_opened.clear();
    // Every dialog is named and closed at once.
    TModalRunner::setDriver([this](QDialog &d) {
        m_opened << QString::fromLatin1(d.metaObject()->className());
        // Rejected, so no view or editor changes anything.
        return int(QDialog::Rejected);
    });
}

void TestViewForms::cleanup()
{
    TModalRunner::setDriver({});
    setAppClock(nullptr);
}

void TestViewForms::doubleClickOpensAView_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("space");
    QTest::addColumn<QString>("dialog");
    // Kinds and columns are stored as ints in the data table; the test converts them back.
    const int books = int(TGridKind::Books), authors = int(TGridKind::Authors), loans = int(TGridKind::Loans),
              borrowers = int(TGridKind::Borrowers);
    const int title = toIndex(BookColumn::Title), last = toIndex(AuthorColumn::LastName),
              loanTitle = toIndex(LoanColumn::BookTitle), borrower = toIndex(BorrowerColumn::LastName);
    const QString miserables = s("Les Misérables");
    // With details hidden or the databases locked, a double click opens the view. With details
    // shown and unlocked, books and loans open their editor instead. Space after a click acts like
    // the double click.
    QTest::newRow("book, details hidden") << books << title << miserables << false << false << false
                                          << s("TViewBookForm");
    QTest::newRow("book, books locked") << books << title << miserables << true << true << false
                                        << s("TViewBookForm");
    QTest::newRow("book, editing") << books << title << miserables << true << false << false << s("TEditBookForm");
    QTest::newRow("book, Space") << books << title << miserables << false << false << true << s("TViewBookForm");
    QTest::newRow("author, details hidden") << authors << last << s("Arouet") << false << false << false
                                            << s("TViewAuthorForm");
    QTest::newRow("author, authors locked") << authors << last << s("Hugo") << true << true << false
                                            << s("TViewAuthorForm");
    QTest::newRow("author, Space") << authors << last << s("Hugo") << false << false << true << s("TViewAuthorForm");
    QTest::newRow("loan, details hidden") << loans << loanTitle << s("Zadig") << false << false << false
                                          << s("TViewLoanForm");
    QTest::newRow("loan, loans locked") << loans << loanTitle << s("Zadig") << true << true << false
                                        << s("TViewLoanForm");
    QTest::newRow("loan, editing") << loans << loanTitle << s("Zadig") << true << false << false
                                   << s("TEditLoanForm");
    QTest::newRow("borrower, details hidden") << borrowers << borrower << s("Martin") << false << false << false
                                              << s("TViewBorrowerForm");
    QTest::newRow("borrower, borrowers locked") << borrowers << borrower << s("Durand") << true << true << false
                                                << s("TViewBorrowerForm");
}

void TestViewForms::doubleClickOpensAView()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(bool, details);
    QFETCH(bool, locked);
    QFETCH(bool, space);
    QFETCH(QString, dialog);
    Window w(m_dir.path());
    TConfiguration &config = w.config();
    config.ShowDetails = details;
    config.LockActive = locked;
    // Every database is locked together, along with LockActive, so the locked rows leave no
    // database open to editing.
    config.LockBookDatabase = config.LockAuthorDatabase = config.LockLoanDatabase = config.LockBorrowerDatabase =
        locked;
    const auto list = TGridKind(kind);
    // Tab index 0 to 3, in the order books, authors, loans, borrowers.
    const int tab = list == TGridKind::Books     ? 0
                    : list == TGridKind::Authors ? 1
                    : list == TGridKind::Loans   ? 2
                                                 : 3;
    w.main->tabs()->setCurrentIndex(tab);
    // Applies the changed configuration and tab to the window before the grid is clicked.
    w.main->refreshState();
    TGridView *view = w.main->gridView(list);
    QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
    const int row = w.rowOf(list, column, value);
    // A positive row means the record is shown; rowOf returns -1 otherwise.
    QVERIFY(row > 0);
    // A shown column of the record's row.
    int shown = view->gridModel()->columnCount() - 1;
    // Walks back from the last column past zero-width ones; column 0 is kept as a last resort.
    while (shown > 0 && view->columnWidth(shown) == 0)
        --shown;
    // rowOf is 1-based and the model index 0-based, hence row - 1.
    const QPoint at = view->visualRect(view->gridModel()->index(row - 1, shown)).center();
    if (space) {
        // The click selects the row, then Space opens it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClick(view, Qt::Key_Space);
    } else {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Exactly one dialog opened, and it is of the expected class.
    QCOMPARE(m_opened, QStringList{dialog});
    // The view shows the record clicked.
    TViewCommands &views = w.views();
    // The author's name field holds the pen name or the full name, so only containment is checked
    // for authors.
    if (dialog == QLatin1String("TViewBookForm"))
        QCOMPARE(line(views.bookView(), "edtTitle")->text(), value);
    else if (dialog == QLatin1String("TViewAuthorForm"))
        QVERIFY(line(views.authorView(), "edtName")->text().contains(value));
    else if (dialog == QLatin1String("TViewLoanForm"))
        QCOMPARE(line(views.loanView(), "zdsBookTitle")->text(), value);
    else if (dialog == QLatin1String("TViewBorrowerForm"))
        QCOMPARE(line(views.borrowerView(), "edtLastName")->text(), value);
}

void TestViewForms::bookView()
{
    Window w(m_dir.path());
    TConfiguration &config = w.config();
    // ISBN check on: the valid code keeps the button colour, while the second book's code is
    // coloured.
    config.CheckIsbnCode = true;
    const auto *miserables =
        static_cast<const TBook *>(w.record(TGridKind::Books, toIndex(BookColumn::Title), s("Les Misérables")));
    QVERIFY(miserables);
    TViewBookForm &view = w.views().bookView();
    // Opened on the second page last time: back on the first.
    child<QTabWidget>(view, "pgcBook")->setCurrentIndex(1);
    // Results are recorded inside the driver, while the view is still modal, and checked after
    // ShowBook returns.
    struct
    {
        bool flagsBack = false;
        bool closedByEscape = false;
        bool readOnly = false;
    } seen;
    TModalRunner::setDriver([&seen, &view](QDialog &d) {
        // A click on a flag puts the boxes back.
        QTest::mouseClick(box(view, "chkFlag1"), Qt::LeftButton);
        QTest::mouseClick(box(view, "chkFlag2"), Qt::LeftButton);
        // After both clicks, 1 and 4 are checked and 2 is not, as stored in the book.
        seen.flagsBack = box(view, "chkFlag1")->isChecked() && !box(view, "chkFlag2")->isChecked() && box(view, "chkFlag4")->isChecked();
        seen.readOnly = line(view, "edtTitle")->isReadOnly() && memo(view, "memSummary")->isReadOnly();
        QTest::keyClick(&d, Qt::Key_Escape);
        // Escape rejects and hides the dialog before the driver returns its result.
        seen.closedByEscape = !d.isVisible() && d.result() == QDialog::Rejected;
        return d.result();
    });
    w.views().ShowBook(miserables);
    QVERIFY(seen.flagsBack);
    QVERIFY(seen.readOnly);
    QVERIFY(seen.closedByEscape);

    // Reopening starts on the first page, although the second was left current.
    QCOMPARE(child<QTabWidget>(view, "pgcBook")->currentIndex(), 0);
    // Authors are joined with commas, each with its role in parentheses.
    QCOMPARE(line(view, "edtAuthors")->text(), s("Hugo Victor (Auteur), Bayard Émile (Illustrateur)"));
    QCOMPARE(label(view, "lblPublishedPlace")->text(), s("Imprimeur"));
    QCOMPARE(line(view, "edtPublishedPlace")->text(), s("Firmin-Didot"));
    QCOMPARE(line(view, "edtCost")->text(), s("12,50"));
    QCOMPARE(line(view, "edtCurrency")->text(), s("€"));
    QCOMPARE(line(view, "edtQuoteCurrency")->text(), s("$"));
    // The CRLF stored in the summary is shown as LF.
    QCOMPARE(memo(view, "memSummary")->toPlainText(), s("Jean Valjean\net Javert"));
    // Flags: their labels, the one without a label hidden.
    QCOMPARE(box(view, "chkFlag2")->text(), s("À relire"));
    QVERIFY(box(view, "chkFlag3")->isHidden());
    // The rating as stars, its word in the tip.
    QVERIFY(!label(view, "lblRatingValue")->pixmap().isNull());
    QCOMPARE(label(view, "lblRatingValue")->toolTip(), s("Très bien"));
    // A valid EAN keeps the button face.
    QCOMPARE(line(view, "edtCode")->palette().color(QPalette::Base), view.palette().color(QPalette::Button));
    // The links, keywords and pictures frames are shown, none of them in edit mode.
    QCOMPARE(view.links()->Links(), QStringList{s("https://example.org/miserables")});
    QVERIFY(!view.links()->editMode());
    QCOMPARE(view.keywords()->Text(), s("roman, bagne"));
    QVERIFY(!view.pictures()->editMode());

    // A code that is neither ISBN nor EAN: coloured while the check is on;
    // without stars the rating reads as its word.
    TModalRunner::setDriver([](QDialog &) { return int(QDialog::Rejected); });
    // This book has neither rating nor flags, so the stars are empty and flag 1 is unchecked.
    const auto *candide =
        static_cast<const TBook *>(w.record(TGridKind::Books, toIndex(BookColumn::Title), s("Candide")));
    w.views().ShowBook(candide);
    QCOMPARE(line(view, "edtCode")->palette().color(QPalette::Base), TEditBookForm::badCodeColor());
    QVERIFY(label(view, "lblRatingValue")->pixmap().isNull());
    QCOMPARE(label(view, "lblRatingValue")->text(), QString());
    QCOMPARE(box(view, "chkFlag1")->isChecked(), false);
    // With the check and the stars turned off, the second book's code loses its colour and the
    // first book's rating is shown as its word.
    config.CheckIsbnCode = false;
    config.NoteEtoile = false;
    // Each ShowBook refills the view from the current configuration, so these changes apply
    // without a new window.
    w.views().ShowBook(candide);
    QCOMPARE(line(view, "edtCode")->palette().color(QPalette::Base), view.palette().color(QPalette::Button));
    w.views().ShowBook(miserables);
    QVERIFY(label(view, "lblRatingValue")->pixmap().isNull());
    QCOMPARE(label(view, "lblRatingValue")->text(), s("Très bien"));
}

void TestViewForms::authorViewByName()
{
    Window w(m_dir.path());
    TViewCommands &views = w.views();
    TViewAuthorForm &view = views.authorView();
    // As the lists show it, with the name in parentheses, in any case.
    for (const QString &name : {s("Voltaire"), s("Voltaire (Arouet François-Marie)"), s("voltaire")}) {
        m_opened.clear();
        views.ShowAuthor(name);
        QCOMPARE(m_opened, QStringList{s("TViewAuthorForm")});
        // The shown name is the pen name followed by the last and first names in parentheses.
        QCOMPARE(line(view, "edtName")->text(), s("Voltaire (Arouet François-Marie)"));
        QCOMPARE(line(view, "edtAge")->text(), s("322")); // to today: no death date
        QCOMPARE(line(view, "edtDeathDate")->text(), QString());
        // This author has no picture, so the list is empty even after the other author was shown.
        QCOMPARE(view.pictures()->Pictures(), QStringList());
    }
    m_opened.clear();
    views.ShowAuthor(s("Hugo Victor"));
    QCOMPARE(m_opened, QStringList{s("TViewAuthorForm")});
    QCOMPARE(line(view, "edtName")->text(), s("Hugo Victor"));
    // 83 is measured from the birth date to the death date, not to Now, because a death date is
    // present.
    QCOMPARE(line(view, "edtAge")->text(), s("83"));
    QCOMPARE(line(view, "edtBirthPlace")->text(), s("Besançon"));
    QCOMPARE(line(view, "edtDeathPlace")->text(), s("Paris"));
    QCOMPARE(line(view, "edtNationality")->text(), s("Française"));
    // The period caption is the configuration's ChampPerso, not a fixed text.
    QCOMPARE(label(view, "lblPeriod")->text(), w.config().ChampPerso);
    QCOMPARE(line(view, "edtPeriod")->text(), s("XIXe siècle"));
    // The CRLF stored in the comments is shown as LF.
    QCOMPARE(memo(view, "memComments")->toPlainText(), s("Poète\nromancier"));
    QCOMPARE(view.pictures()->Pictures(), QStringList{m_picture});
    QCOMPARE(view.links()->Links(), QStringList{s("https://example.org/hugo")});
    QVERIFY(!view.links()->editMode());
    QVERIFY(line(view, "edtName")->isReadOnly() && memo(view, "memComments")->isReadOnly());
    // Nobody of that name: nothing opens.
    m_opened.clear();
    // An unknown name, an empty name and a null author each open nothing.
    views.ShowAuthor(s("Zola Émile"));
    views.ShowAuthor(QString());
    views.ShowAuthor(static_cast<const TAuthor *>(nullptr));
    QCOMPARE(m_opened, QStringList());
}

void TestViewForms::loanDelay_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("red");
    // Due ten days before Now: Retard, 10, in red. Due on Now: Retard, 0, also red. Six days
    // ahead: Reste, 6, not red. Returned: no delay shown.
    QTest::newRow("late") << s("Notre-Dame de Paris") << true << s("Retard") << s("10") << true;
    QTest::newRow("due today") << s("Zadig") << true << s("Retard") << s("0") << true;
    QTest::newRow("ahead") << s("L'Ingénu") << true << s("Reste") << s("6") << false;
    QTest::newRow("returned") << s("Micromégas") << false << QString() << QString() << false;
}

void TestViewForms::loanDelay()
{
    QFETCH(QString, title);
    QFETCH(bool, shown);
    QFETCH(QString, caption);
    QFETCH(QString, days);
    QFETCH(bool, red);
    Window w(m_dir.path());
    // Returned loans may be hidden from the list: taken from the collection.
    const TLoanCollection &loans = w.library.collections().loans();
    const TLoan *loan = nullptr;
    // The last match wins; titles are unique in this data.
    for (int i = 0; i < loans.count(); ++i) {
        if (loans.at(i)->BookTitle() == title)
            loan = loans.at(i);
    }
    QVERIFY(loan);
    w.views().ShowLoan(loan);
    // ShowLoan opens the view through the same driver as the grid does.
    QCOMPARE(m_opened, QStringList{s("TViewLoanForm")});
    TViewLoanForm &view = w.views().loanView();
    QCOMPARE(line(view, "zdsBookTitle")->text(), title);
    QCOMPARE(line(view, "zdsBookAuthor")->text(), s("Hugo Victor"));
    QCOMPARE(line(view, "zdsBorrower")->text(), s("Durand Anne"));
    QCOMPARE(line(view, "zdsLoanDate")->text(), s("01/09/2017"));
    QCOMPARE(memo(view, "zdsComments")->toPlainText(), s("Prêt de ") + title);
    // For a returned loan, both the caption and the value are hidden.
    QCOMPARE(!label(view, "lblDelay")->isHidden(), shown);
    QCOMPARE(!line(view, "zdsDelay")->isHidden(), shown);
    if (!shown)
        return;
    QCOMPARE(label(view, "lblDelay")->text(), caption);
    QCOMPARE(line(view, "zdsDelay")->text(), days);
    // The caption is red only for late and due-today loans.
    QCOMPARE(label(view, "lblDelay")->palette().color(QPalette::WindowText) == QColor(Qt::red), red);
}

void TestViewForms::showLoanButton()
{
    Window w(m_dir.path());
    TConfiguration &config = w.config();
    QVERIFY(QTest::qWaitForWindowExposed(w.main.get()));
    TGrid &books = w.main->grid(TGridKind::Books);
    auto *button = w.main->detailPanel(TGridKind::Books)->findChild<QToolButton *>(QStringLiteral("btnShowLoan"));
    QVERIFY(button);
    // A book that is not lent: nothing to show.
    auto select = [&w, &books](const char *title) {
        // Selects through the selection model, then calls currentRecordChanged, which refreshes
        // the detail panel's button.
        books.SelectionModel().SetCurrentRow(w.rowOf(TGridKind::Books, toIndex(BookColumn::Title), s(title)));
        w.main->currentRecordChanged(TGridKind::Books);
    };
    // Zadig is lent and not returned, so the button is enabled. Candide was never lent, and
    // Micromégas only has a returned loan.
    select("Zadig");
    QVERIFY(button->isEnabled());
    select("Candide");
    QVERIFY(!button->isEnabled());
    select("Micromégas"); // returned
    QVERIFY(!button->isEnabled());
    // A lent one: its loan, over the books' colours.
    select("Zadig");
    QVERIFY(button->isEnabled());
    QColor edge;
    // A driver that also samples the view's left edge while the view is shown.
    TModalRunner::setDriver([this, &edge](QDialog &d) {
        m_opened << QString::fromLatin1(d.metaObject()->className());
        edge = leftEdge(d);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{s("TViewLoanForm")});
    QCOMPARE(line(w.views().loanView(), "zdsBookTitle")->text(), s("Zadig"));
    // Opened from the book panel, the view's gradient starts with the books' colour.
    QCOMPARE(edge, TColorResolver::toQColor(config.BookColor, w.main->palette()));
    // From the loans tab, the loans' colours.
    w.main->tabs()->setCurrentIndex(2);
    w.main->grid(TGridKind::Loans)
        .SelectionModel()
        .SetCurrentRow(w.rowOf(TGridKind::Loans, toIndex(LoanColumn::BookTitle), s("Zadig")));
    // showCurrent opens the view for the loans grid's current row.
    w.main->commands().views().showCurrent(TGridKind::Loans);
    QCOMPARE(edge, TColorResolver::toQColor(config.LoanColor, w.main->palette()));
    // The button goes with the loans.
    config.ModePret = false;
    // Once loans are turned off in the configuration and the panel is refreshed, the button is
    // hidden rather than just disabled.
    w.main->currentRecordChanged(TGridKind::Books);
    QVERIFY(button->isHidden());
}

void TestViewForms::borrowerViewByName()
{
    Window w(m_dir.path());
    TViewCommands &views = w.views();
    TViewBorrowerForm &view = views.borrowerView();
    // The last and first names in any case find the borrower.
    views.ShowBorrower(s("MARTIN paul"));
    QCOMPARE(m_opened, QStringList{s("TViewBorrowerForm")});
    QCOMPARE(line(view, "edtLastName")->text(), s("Martin"));
    QCOMPARE(line(view, "edtFirstName")->text(), s("Paul"));
    QCOMPARE(line(view, "edtAddress")->text(), s("12, rue des Lilas"));
    QCOMPARE(line(view, "edtCity")->text(), s("Paris"));
    QCOMPARE(line(view, "edtEmail")->text(), s("paul.martin@example.org"));
    QCOMPARE(line(view, "edtCode")->text(), s("P2"));
    QCOMPARE(memo(view, "memComments")->toPlainText(), s("Voisin\ndu 3e"));
    QVERIFY(line(view, "edtAddress")->isReadOnly());
    // Every opening fills every field again.
    views.ShowBorrower(s("Durand Anne"));
    QCOMPARE(line(view, "edtLastName")->text(), s("Durand"));
    // The borrower without address or comments leaves those fields empty instead of showing the
    // previous borrower's values.
    QCOMPARE(line(view, "edtAddress")->text(), QString());
    QCOMPARE(memo(view, "memComments")->toPlainText(), QString());
    m_opened.clear();
    // No such borrower, so nothing opens.
    views.ShowBorrower(s("Dupont Jean"));
    QCOMPARE(m_opened, QStringList());
}

QTEST_MAIN(TestViewForms)
#include "tst_viewforms.moc"
