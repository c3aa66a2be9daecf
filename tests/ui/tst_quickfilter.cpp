// The quick filter in the main window, driven as a user would: typing in the
// box, a second word, the AND/OR pop-up, a flag box, the loan buttons, the
// clear button; the lists, their group counters, the status-bar counter, the
// selection and the box's colour follow.
#include "core/TProgramFlags.h"
#include "data/TBook.h"
#include "data/TLoan.h"
#include "grid/TGridColumnSets.h"
#include "library/TCounterText.h"
#include "library/TLibrary.h"
#include "search/TQuickFilter.h"
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "ui/core/TMain.h"
#include "ui/grid/TGridView.h"
#include "ui/search/TQuickFilterBar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

class TestQuickFilterWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void placeholderIsNotAFilter();
    void typingFiltersTheListsAndKeepsTheSelection();
    void secondWordAndOperator();
    void nothingLeftAndClear();
    void flagBoxes();
    void loanButtons();
    void groupCountersFollow();
    void aKeystrokePaintsWhatChangedOnly();

private:
    // The filter box and the buttons are found by object name; findChild returns null when a name
    // no longer matches.
    TGrid &books() const { return m_main->grid(TGridKind::Books); }
    QLineEdit *box() const { return m_main->findChild<QLineEdit *>(u"zdsFilter"_s); }
    QToolButton *button(const char *name) const { return m_main->findChild<QToolButton *>(QString::fromLatin1(name)); }
    // The visible books, checked one by one against the filter's words in
    // the fields searched by default.
    int expectedBooks(const QString &filter, bool andOperator) const;
    QString counter() const { return m_main->findChild<QLabel *>(u"stbCounter"_s)->text(); }
    // Focus is given first, then keyClicks sends one key event per character and appends to any
    // text already in the box, so the filter runs as the text grows.
    void type(const QString &text)
    {
        box()->setFocus();
        QTest::keyClicks(box(), text);
    }

    TTestHome m_home;
    QTemporaryDir m_dataSet;
    // A fresh folder for each test, so changes one test makes to the database files never reach
    // the next.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TScriptedInteraction> m_answers;
    std::unique_ptr<TLibrary> m_library;
    std::unique_ptr<TMain> m_main;
};

// The 400-book database is generated once by the command-line tool into m_dataSet; init copies it
// so each test starts from the same files.
void TestQuickFilterWindow::initTestCase()
{
    QVERIFY(m_home.isValid());
    QCOMPARE(runCli({u"generate"_s, u"--books"_s, u"400"_s, m_dataSet.path() + u"/Bib.LIV"_s}).code, 0);
}

void TestQuickFilterWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    // The Livre and Auteur subfolders are made beside the database before the library opens it.
    QDir().mkpath(m_folder->path() + u"/Livre"_s);
    QDir().mkpath(m_folder->path() + u"/Auteur"_s);
    const QDir from(m_dataSet.path());
    for (const QString &name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), m_folder->path() + u'/' + name);
    // The global program flags point at the copy, so the window works on this test's database.
    programFlags().switches.databasePath = m_folder->path() + u"/Bib.LIV"_s;
    m_answers = std::make_unique<TScriptedInteraction>();
    m_library = std::make_unique<TLibrary>(m_folder->path(), *m_answers);
    m_main = std::make_unique<TMain>(*m_library);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    // Checks that the copy loaded in full, since later counts compare against 400.
    QVERIFY(books().RecordCount() == 400);
}

void TestQuickFilterWindow::cleanup()
{
    // Quitting without saving leaves the copied files as they are. The resets then destroy the
    // window before the library, and the library before the scripted answers it was built with.
    if (m_main && m_main->isVisible())
        m_main->quitWithoutSaving();
    m_main.reset();
    m_library.reset();
    m_answers.reset();
    m_folder.reset();
}

// A book passes when any one of the six fields matches, with MatchWords needing all words under
// AND or any word under OR. This is the same matcher the filter uses, so the count does not depend
// on the grid's own filtering.
int TestQuickFilterWindow::expectedBooks(const QString &filter, bool andOperator) const
{
    int count = 0;
    for (const TGridRow *row : books().Records()) {
        const auto *book = static_cast<const TBook *>(row);
        bool pass = false;
        for (BookColumn column : {BookColumn::AuthorsText, BookColumn::Title, BookColumn::OriginalTitle,
                                  BookColumn::Comments, BookColumn::Summary, BookColumn::Keywords})
            pass = pass || TQuickFilter::MatchWords(filter, book->Text(column), andOperator);
        count += pass;
    }
    return count;
}

void TestQuickFilterWindow::placeholderIsNotAFilter()
{
    QLineEdit *edit = box();
    QVERIFY(edit->isEnabled());
    // Moving the focus away first puts the box in its idle state, with the placeholder shown in
    // italics.
    m_main->tabs()->setFocus();
    QCOMPARE(edit->placeholderText(), u"Rechercher..."_s);
    QVERIFY(edit->font().italic());
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!button("btnClearFilter")->isEnabled());
    QCOMPARE(books().VisibleRecordCount(), 400);
    // Entering the box takes the placeholder away; leaving it empty puts it back.
    edit->setFocus();
    // Focus changes arrive through events, hence the waiting checks here and below.
    QTRY_VERIFY(edit->hasFocus());
    QVERIFY(edit->placeholderText().isEmpty());
    QVERIFY(!edit->font().italic());
    m_main->tabs()->setFocus();
    QTRY_COMPARE(edit->placeholderText(), u"Rechercher..."_s);
    QCOMPARE(books().VisibleRecordCount(), 400);
}

void TestQuickFilterWindow::typingFiltersTheListsAndKeepsTheSelection()
{
    // A book whose title holds "the", selected before typing, and one that
    // does not, selected as well.
    TGrid &grid = books();
    int kept = -1;
    int dropped = -1;
    // Display rows are 1-based; rows without a record are skipped, and the search stops as soon as
    // both books are found.
    for (int row = 1; row <= grid.DisplayRowCount() && (kept < 0 || dropped < 0); ++row) {
        const auto *book = static_cast<const TBook *>(grid.RecordAt(row));
        if (!book)
            continue;
        const bool match = TQuickFilter::MatchWords(u"the"_s, book->Title(), true);
        // The dropped book must fail on every searched field, not only the title, because the
        // filter would keep it if any one field matched.
        const bool none = !TQuickFilter::MatchWords(u"the"_s, book->Title() + u' ' + book->AuthorsText() + u' '
                                                                  + book->OriginalTitle() + u' ' + book->Comments()
                                                                  + u' ' + book->Summary() + u' ' + book->Keywords(),
                                                    false);
        if (match && kept < 0)
            kept = row;
        else if (none && dropped < 0)
            dropped = row;
    }
    QVERIFY(kept > 0 && dropped > 0);
    const TGridRow *keptBook = grid.RecordAt(kept);
    // The rows are picked by display index before filtering. Filtering moves the kept book to
    // another display row, so the checks below look it up again with DisplayRowOf.
    grid.SelectionModel().SetCurrentRow(kept);
    grid.SelectionModel().SetRowSelected(kept, true);
    grid.SelectionModel().SetRowSelected(dropped, true);

    type(u"the"_s);
    const int expected = expectedBooks(u"the"_s, true);
    QVERIFY(expected > 0 && expected < 400);
    QCOMPARE(grid.VisibleRecordCount(), expected);
    QVERIFY(button("btnClearFilter")->isEnabled());
    // The dropped book leaves the selection, so one selected book remains, with expected books
    // shown out of 400.
    QCOMPARE(counter(), TCounterText::text(TCounterText::Kind::Books, expected, 400, 1));
    // The selection stays on the record still shown, and it stays current.
    QCOMPARE(grid.SelectionModel().Selection(), QList<int>{grid.DisplayRowOf(keptBook)});
    QCOMPARE(grid.RecordAt(grid.SelectionModel().CurrentRow()), keptBook);
    // Every row the grid shows passes the filter.
    for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
        if (const TGridRow *record = grid.RecordAt(row))
            QVERIFY(record->Visible);
    }
    // The other lists are filtered at the same time.
    const TGrid &loans = m_main->grid(TGridKind::Loans);
    // The loans list is filtered by the same typing, so some loans become hidden.
    QVERIFY(loans.VisibleRecordCount() < loans.RecordCount());
}

void TestQuickFilterWindow::secondWordAndOperator()
{
    // AND is set in the configuration before typing, so the second word can only narrow the
    // result.
    m_library->configuration().FilterLogicalOperator = true;
    type(u"the"_s);
    const int one = books().VisibleRecordCount();
    // Appended to the box, so the filter text becomes "the of".
    type(u" of"_s);
    const int both = expectedBooks(u"the of"_s, true);
    QCOMPARE(books().VisibleRecordCount(), both);
    QVERIFY(both < one);

    // The pop-up switches to OR and filters at once.
    QMenu *popup = m_main->quickFilter().popup();
    QCOMPARE(popup->objectName(), u"mnpFilter"_s);
    const QList<QAction *> items = popup->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), u"ET logique"_s);
    QCOMPARE(items[1]->text(), u"OU logique"_s);
    // Triggering the OR item clears the configuration flag and filters again at once. Under OR any
    // book holding "the" still matches, so the count cannot fall below the single-word result.
    items[1]->trigger();
    QVERIFY(!m_library->configuration().FilterLogicalOperator);
    QCOMPARE(books().VisibleRecordCount(), expectedBooks(u"the of"_s, false));
    QVERIFY(books().VisibleRecordCount() >= one);
    items[0]->trigger();
    QCOMPARE(books().VisibleRecordCount(), both);
}

void TestQuickFilterWindow::nothingLeftAndClear()
{
    QLineEdit *edit = box();
    const QColor normal = edit->palette().color(QPalette::Base);
    // A string that matches no record empties the books, authors, loans and borrowers lists and
    // changes the box's base colour.
    type(u"xqzwv"_s);
    QCOMPARE(books().VisibleRecordCount(), 0);
    QCOMPARE(m_main->grid(TGridKind::Authors).VisibleRecordCount(), 0);
    QCOMPARE(m_main->grid(TGridKind::Loans).VisibleRecordCount(), 0);
    QCOMPARE(m_main->grid(TGridKind::Borrowers).VisibleRecordCount(), 0);
    QVERIFY(books().Empty());
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));

    // Punctuation only: no words, so with AND every record shows.
    edit->clear();
    type(u"!!"_s);
    QCOMPARE(books().VisibleRecordCount(), 400);
    QCOMPARE(edit->palette().color(QPalette::Base), normal);

    type(u"xqzwv"_s);
    QCOMPARE(books().VisibleRecordCount(), 0);
    // The clear button empties the box, shows all 400 books, restores the colour and disables
    // itself, then gives the focus to the tabs, which brings the placeholder back.
    QTest::mouseClick(button("btnClearFilter"), Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(books().VisibleRecordCount(), 400);
    QCOMPARE(edit->palette().color(QPalette::Base), normal);
    QVERIFY(!button("btnClearFilter")->isEnabled());
    QTRY_VERIFY(m_main->tabs()->hasFocus());
    QCOMPARE(edit->placeholderText(), u"Rechercher..."_s);
}

void TestQuickFilterWindow::flagBoxes()
{
    auto *first = m_main->findChild<QCheckBox *>(u"chkFlag1"_s);
    QVERIFY(first->isEnabled());
    // The flag box has three states. Partial does not filter; a click moves to checked, showing
    // books with the flag set, then unchecked, showing books without it, then back to partial.
    QCOMPARE(first->checkState(), Qt::PartiallyChecked);
    int set = 0;
    for (const TGridRow *row : books().Records())
        set += static_cast<const TBook *>(row)->Flag1();
    // The generated data must hold books with the flag and books without it, or the counts below
    // would prove nothing.
    QVERIFY(set > 0 && set < 400);
    // The label of the first flag is the database's.
    QCOMPARE(first->toolTip(), m_library->configuration().Database.FlagLabels[0]);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(first->checkState(), Qt::Checked);
    QCOMPARE(books().VisibleRecordCount(), set);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(first->checkState(), Qt::Unchecked);
    QCOMPARE(books().VisibleRecordCount(), 400 - set);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(first->checkState(), Qt::PartiallyChecked);
    QCOMPARE(books().VisibleRecordCount(), 400);
    // A flag without a label filters nothing: its box is disabled.
    m_library->configuration().Database.FlagLabels[1].clear();
    // refreshState reads the labels again, and the second box is disabled now that its label is
    // empty.
    m_main->refreshState();
    QVERIFY(!m_main->findChild<QCheckBox *>(u"chkFlag2"_s)->isEnabled());
}

void TestQuickFilterWindow::loanButtons()
{
    m_main->tabs()->setCurrentIndex(2);
    TGrid &loans = m_main->grid(TGridKind::Loans);
    // Each loan is counted once: returned when it is not open, otherwise either overdue or
    // current.
    int returned = 0, current = 0, overdue = 0;
    for (const TGridRow *row : loans.Records()) {
        const auto *loan = static_cast<const TLoan *>(row);
        if (!loan->IsOpen())
            ++returned;
        else if (loan->IsOverdue())
            ++overdue;
        else
            ++current;
    }
    QVERIFY(returned > 0 && current > 0 && overdue > 0);
    QToolButton *old = button("btnFilterOldLoan");
    QToolButton *open = button("btnFilterCurrentLoan");
    QVERIFY(old->isEnabled() && open->isEnabled());
    QCOMPARE(old->toolTip(), u"Masque/affiche les prêts déjà rendus"_s);
    // Both up: returned loans hidden.
    QCOMPARE(loans.VisibleRecordCount(), current + overdue);
    // Both buttons start up, with returned loans hidden. The first click on old shows them;
    // clicking open then hides the current loans; clicking old again hides the returned ones,
    // leaving only the overdue.
    QTest::mouseClick(old, Qt::LeftButton);
    QCOMPARE(loans.VisibleRecordCount(), returned + current + overdue);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(loans.VisibleRecordCount(), returned + overdue);
    QTest::mouseClick(old, Qt::LeftButton);
    QCOMPARE(loans.VisibleRecordCount(), overdue);
    QCOMPARE(counter(), TCounterText::text(TCounterText::Kind::Loans, overdue, loans.RecordCount(),
                                           int(loans.SelectionModel().SelectedRecords().size())));
    QCOMPARE(books().VisibleRecordCount(), 400); // the books are not touched
}

void TestQuickFilterWindow::groupCountersFollow()
{
    TGrid &grid = books();
    grid.NumberInGroup = true;
    // Grouping on the title column with NumberInGroup set makes each group caption end in its
    // counts.
    grid.GroupOn(grid.ColumnByDataIndex(toIndex(BookColumn::Title) + 1), true);
    type(u"the"_s);
    // Every shown group counts its shown books out of all of its books.
    int shown = 0;
    for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
        const TGridGroup *group = grid.GroupAt(row);
        if (!group)
            continue;
        QVERIFY(group->VisibleCount > 0);
        const QString caption = grid.DisplayText(row, 1);
        // A group with every book shown ends in " (5)"; one with 3 of its 5 books shown ends in "
        // (3/5)".
        const QString expected = group->VisibleCount == group->TotalCount
                                     ? u" (%1)"_s.arg(group->VisibleCount)
                                     : u" (%1/%2)"_s.arg(group->VisibleCount).arg(group->TotalCount);
        QVERIFY2(caption.endsWith(expected), qPrintable(caption));
        shown += group->VisibleCount;
    }
    QCOMPARE(shown, expectedBooks(u"the"_s, true));
    box()->clear();
    int all = 0;
    // Once the box is cleared, the groups that have visible rows must account for all 400 books.
    for (const TGridGroup *group : grid.Groups())
        all += group->HasVisibleRows ? group->VisibleCount : 0;
    QCOMPARE(all, 400);
}

void TestQuickFilterWindow::aKeystrokePaintsWhatChangedOnly()
{
    // The selection goes with the books: the commands follow it, and with
    // them the tabs of the window, which stay as they are and are not laid
    // out and painted again.
    QTabBar *tabs = m_main->tabs()->tabBar();
    QWidget *list = m_main->gridView(TGridKind::Books)->viewport();
    box()->setFocus();
    QTRY_VERIFY(box()->hasFocus());
    // Events still pending from giving the focus are delivered before counting starts, so only
    // paints that follow the typing are counted.
    QCoreApplication::sendPostedEvents();
    class Paints : public QObject
    {
    public:
        QHash<QObject *, int> count;
        // Counts paint events for each watched widget and never consumes them, so painting goes on
        // as usual.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count[watched];
            return false;
        }
    } paints;
    tabs->installEventFilter(&paints);
    list->installEventFilter(&paints);
    QVERIFY(!books().SelectionModel().Selection().isEmpty());
    QTest::keyClicks(box(), u"xqzwv"_s);
    QCOMPARE(books().VisibleRecordCount(), 0);
    // The list repaints some time after the keystrokes, hence the waiting check, while the tab bar
    // must receive no paint at all.
    QTRY_VERIFY(paints.count.value(list) > 0);
    QCOMPARE(paints.count.value(tabs), 0);
    QVERIFY(tabs->isVisible());
    tabs->removeEventFilter(&paints);
    list->removeEventFilter(&paints);
}

QTEST_MAIN(TestQuickFilterWindow)
#include "tst_quickfilter.moc"
