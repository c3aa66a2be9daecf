/*
 * Runs TGrid and its selection model on small in-memory lists of books: sorting and fixed keys,
 * grouping and collapsed groups, and the quick refresh after a filter. It also covers mouse,
 * keyboard, wheel and letter-seek selection, copying, column moves, the chooser menu, saved
 * settings and the predefined column sets. Most tests build a Fixture, which defines five columns,
 * owns its rows and gives them to the grid through attach. A test then drives the grid and reads
 * its display rows back through layout. A manual clock is installed around each test, so debounce
 * and letter-seek timing depend only on advanceMs. Display row 0 is the header, so group and
 * record rows count from 1.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "grid/TGrid.h"
#include "grid/TGridColumnSets.h"
#include "grid/TGridRow.h"
#include "support/TScriptedInteraction.h"

#include <QLocale>
#include <QMap>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// Columns of the fixture grid.
enum { Author, Title, Volume, Comment, Read, ColumnCount };

// Book row whose Author, Title and Volume values are filled only when the requested column count
// reaches them. A count that differs from the column set's builds a row the grid must refuse.
class Row : public TGridRow
{
public:
    explicit Row(const QString &author, const QString &title = QString(), const QString &volume = QString(),
                 int columns = ColumnCount)
        : TGridRow(columns)
    {
        // Values are indexed from 0 by the enum, while the grid's data indexes start at 1, hence
        // every ColumnByDataIndex(x + 1).
        Values.set(Author, author);
        if (columns > Title)
            Values.set(Title, title);
        if (columns > Volume)
            Values.set(Volume, volume);
    }
    QString GetHint() const override { return {}; }
};

// A grid of books with author, title, volume, comment and a read flag; the
// rows are the fixture's own list.
struct Fixture
{
    Fixture()
    {
        // The last argument makes Auteur and Titre the only visible columns at first; chooserMenu,
        // headerClickSorts and moveColumn depend on that.
        grid.AddColumn(QStringLiteral("Auteur"), ckText, false, QString(), true);
        grid.AddColumn(QStringLiteral("Titre"), ckText, false, QString(), true);
        // Tome compares as an integer, so "9" sorts before "10".
        grid.AddColumn(QStringLiteral("Tome"), ckInteger, false, QString(), false);
        grid.AddColumn(QStringLiteral("Commentaire"), ckText, false, QString(), false);
        grid.AddColumn(QStringLiteral("Lu"), ckYesNo, false, QString(), false);
        // Author is the first sort criterion and Title the second; the other three columns keep
        // Sort 0, meaning unsorted.
        grid.ColumnByDataIndex(Author + 1)->Sort = 1;
        grid.ColumnByDataIndex(Title + 1)->Sort = 2;
        // Ten rows fit in the view. This sets the page step and the top rows the keyboard tests
        // expect, e.g. End on 30 rows gives top row 21.
        selection.SetVisibleRows(10);
    }
    // The fixture owns every row in rows. A test that drops a record removes it from rows and
    // calls ForgetRecord before deleting it itself.
    ~Fixture() { qDeleteAll(rows); }

    Row *add(const QString &author, const QString &title = QString(), const QString &volume = QString())
    {
        auto *row = new Row(author, title, volume);
        rows.append(row);
        return row;
    }
    // SetRows refuses a list whose rows have the wrong value count, and Refresh lays out the
    // display rows that layout reads; both must succeed.
    void attach()
    {
        QVERIFY(grid.SetRows(&rows));
        QVERIFY(grid.Refresh());
    }
    void groupOn(int column)
    {
        grid.GroupOn(grid.ColumnByDataIndex(column + 1), true);
    }
    // The records of the display rows 1..last, "-" for a row without one,
    // "[key]" for a group header.
    QStringList layout() const
    {
        QStringList out;
        for (int row = 1; row <= grid.LastRow(); ++row) {
            // Headers are checked first because a header row has no record; keys appear in their
            // stored lower-case form, e.g. "[dupont]" for "Dupont".
            if (const TGridGroup *group = grid.GroupAt(row))
                out << u'[' + group->Key + u']';
            else if (const TGridRow *record = grid.RecordAt(row))
                out << record->Values.text(Author) + u'/' + record->Values.text(Title);
            else
                out << QStringLiteral("-");
        }
        return out;
    }

    // Declared before selection, so the grid already exists when the initialiser of selection
    // calls SelectionModel().
    TGrid grid{QStringLiteral("grdBooks")};
    TGridSelectionModel &selection = grid.SelectionModel();
    TGridRowList rows;
};

// Builds expected lists from UTF-8 literals, since many names carry accents.
QStringList strings(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Named value for the modifiers argument of the selection calls.
const Qt::KeyboardModifiers NoMod = Qt::NoModifier;
} // namespace

class TestGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void placeRecordsMatchesFullSort_data();
    void placeRecordsMatchesFullSort();

    void emptyGridShowsOneBlankRow_data();
    void emptyGridShowsOneBlankRow();
    void wrongValueCountStopsRefresh();
    void sortsOnKeysThenFixedKeys();
    void resortsOnlyWhenNeeded();
    void groupIgnoresCase();
    void groupLifecycle();
    void filterRefreshOnlyRecounts();
    void shownRowsServeOneRefresh_data();
    void shownRowsServeOneRefresh();
    void groupCaptions_data();
    void groupCaptions();
    void collapsedGroupsAndMapping();
    void toggleIsDebounced();
    void selectionByMouse();
    void ctrlClickRules();
    void keyboardAndWheel();
    void shiftExtendsRowAfterRow_data();
    void shiftExtendsRowAfterRow();
    void selectionFollowsItsRecords();
    void sortsInFrenchWhateverTheSystemLocale();
    void headerClickSorts();
    void invertAndShowSelection();
    void selectedRecordsAndGroupRecords();
    void letterSeek_data();
    void letterSeek();
    void letterSeekGrouped();
    void copySelection();
    void moveColumn();
    void chooserMenu();
    void chooserApply();
    void settingsRoundTrip();
    void columnSets_data();
    void columnSets();

private:
    // Installed as the application clock in init and removed in cleanup; its time moves only when
    // a test calls advanceMs.
    TManualClock m_clock;
};

void TestGrid::initTestCase()
{
    // The expected sort orders and group keys are French ones.
    // sortsInFrenchWhateverTheSystemLocale switches this default to C for a while and sets it
    // back.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestGrid::init()
{
    // Each test runs on the manual clock; cleanup passes nullptr so the clock is not left
    // installed after the test.
    setAppClock(&m_clock);
}

void TestGrid::cleanup()
{
    setAppClock(nullptr);
}

void TestGrid::emptyGridShowsOneBlankRow_data()
{
    QTest::addColumn<bool>("withFilteredRows");
    QTest::newRow("no rows") << false;
    QTest::newRow("all rows filtered out") << true;
}

void TestGrid::emptyGridShowsOneBlankRow()
{
    QFETCH(bool, withFilteredRows);
    Fixture f;
    // The row exists but is filtered out, which must look exactly like having no rows.
    if (withFilteredRows)
        f.add(QStringLiteral("Dupont"), QStringLiteral("A"))->Visible = false;
    f.attach();
    QVERIFY(f.grid.Empty());
    QCOMPARE(f.grid.DisplayRowCount(), 0);
    QCOMPARE(f.grid.ShownRecordCount(), 0);
    // RowCount counts the header and one blank display row even with no records.
    QCOMPARE(f.grid.RowCount(), 2);
    QCOMPARE(f.grid.RecordAt(1), nullptr);
    QCOMPARE(f.grid.DisplayText(1, 0), QString());
    // A key press on an empty grid is either not handled or leaves the current row on the blank
    // row 1.
    QVERIFY(!f.selection.KeyDown(Qt::Key_D, NoMod) || f.selection.CurrentRow() == 1);
    QVERIFY(!f.selection.SeekLetter(u'D'));
    // Grouping an empty grid makes no header, and the blank row stays.
    f.groupOn(Author);
    QVERIFY(f.grid.Empty());
    QCOMPARE(f.grid.RowCount(), 2);
    QCOMPARE(f.grid.GroupAt(1), nullptr);
}

void TestGrid::wrongValueCountStopsRefresh()
{
    TConfiguration config;
    // Uses the real Books column set, which has 45 columns as columnSets checks, so the row widths
    // below are measured against it.
    TGrid grid(TGridColumnSets::ObjectName(TGridKind::Books));
    TGridColumnSets::DefineColumns(grid, TGridKind::Books, config);
    // Records the error text given to the user, so it can be compared.
    TScriptedInteraction interaction;
    grid.SetInteraction(&interaction);

    // A row built with 45 values matches the column set and is accepted.
    TGridRowList rows{new Row(QStringLiteral("Dupont"), QString(), QString(), 45)};
    QVERIFY(grid.SetRows(&rows));
    QVERIFY(grid.Refresh());
    QCOMPARE(grid.DisplayRowCount(), 1);

    // One more row with only 44 values makes the next refresh fail as a whole.
    rows.append(new Row(QStringLiteral("Martin"), QString(), QString(), 44));
    QVERIFY(!grid.Refresh());
    // The message names the grid's object name and the number of columns required.
    const QString message = QStringLiteral("grdBooks : Invalid amount of data : 45 columns required");
    QCOMPARE(grid.LastError(), message);
    // The interaction receives the error with an "E:" prefix.
    QCOMPARE(interaction.messages, QStringList{QStringLiteral("E:") + message});
    QCOMPARE(grid.DisplayRowCount(), 1); // left as it was
    // A failed refresh does not leave the grid in its updating state.
    QVERIFY(!grid.Updating());

    // SetRows checks a new list too; when it refuses, the list attached before stays.
    TGridRowList other{new Row(QStringLiteral("X"), QString(), QString(), 44)};
    QVERIFY(!grid.SetRows(&other));
    QCOMPARE(&grid.Records(), &rows);
    // There is no fixture here, so both lists are deleted by hand.
    qDeleteAll(rows);
    qDeleteAll(other);
}

void TestGrid::sortsOnKeysThenFixedKeys()
{
    Fixture f;
    // Volume becomes the third criterion and compares as an integer.
    f.grid.ColumnByDataIndex(Volume + 1)->Sort = 3;
    f.add(QStringLiteral("Martin"), QStringLiteral("Zoo"), QStringLiteral("2"));
    f.add(QStringLiteral("dupont"), QStringLiteral("Été"), QStringLiteral("10"));
    f.add(QStringLiteral("Martin"), QStringLiteral("Zoo"), QStringLiteral("1"));
    f.add(QStringLiteral("Dupont"), QStringLiteral("Abc"));
    f.add(QStringLiteral("dupont"), QStringLiteral("Été"), QStringLiteral("9"));
    f.attach();
    // Author comes first, and "dupont" sorts before "Dupont" rather than equal to it; otherwise
    // "Abc" would have come first by title. The two "dupont/Été" rows tie on title, so volume
    // orders them 9 then 10. The two Martin/Zoo rows come as 1 then 2.
    QCOMPARE(f.layout(), strings({"dupont/Été", "dupont/Été", "Dupont/Abc", "Martin/Zoo", "Martin/Zoo"}));
    QCOMPARE(f.grid.RecordAt(1)->Values.text(Volume), QStringLiteral("9"));
    QCOMPARE(f.grid.RecordAt(2)->Values.text(Volume), QStringLiteral("10"));
    QCOMPARE(f.grid.RecordAt(4)->Values.text(Volume), QStringLiteral("1"));

    // A fixed key orders before the user criteria.
    f.grid.ColumnByDataIndex(Volume + 1)->Sort = TGridColumn::FixedSortBase;
    QVERIFY(f.grid.Refresh());
    // With Volume as the leading fixed key, rows run by volume: Dupont/Abc's empty volume first,
    // then 1, 2, 9 and 10.
    QCOMPARE(f.layout(), strings({"Dupont/Abc", "Martin/Zoo", "Martin/Zoo", "dupont/Été", "dupont/Été"}));
    QCOMPARE(f.grid.RecordAt(2)->Values.text(Volume), QStringLiteral("1"));

    // Rows equal on every key still come in one fixed order.
    Fixture g;
    // Fifty rows that are equal on author and title.
    for (int i = 0; i < 50; ++i)
        g.add(QStringLiteral("Même"), QStringLiteral("Titre"));
    g.attach();
    const TGridRowList first = g.rows;
    // Reversing the list and sorting again must give back the first order, so ties do not depend
    // on a row's place in the list. SortRecords reorders this same list in place.
    std::reverse(g.rows.begin(), g.rows.end());
    g.grid.SortRecords();
    QCOMPARE(g.rows, first);
}

void TestGrid::resortsOnlyWhenNeeded()
{
    Fixture f;
    // B is added first but sorts second.
    Row *b = f.add(QStringLiteral("B"));
    f.add(QStringLiteral("A"));
    f.attach();
    QCOMPARE(f.grid.RecordAt(2), b);
    // A changed value is seen once the owner says the records changed.
    b->Values.set(Author, QStringLiteral("0"));
    f.grid.MarkGroupsStale();
    QVERIFY(f.grid.Refresh());
    // Author "0" sorts before "A", so b moves to row 1.
    QCOMPARE(f.grid.RecordAt(1), b);
    // A change of sort column is seen by itself.
    b->Values.set(Title, QStringLiteral("Z"));
    // No MarkGroupsStale here: Refresh sees the changed criteria. Title now leads, and A's empty
    // title sorts before "Z", so b goes back to row 2.
    f.grid.ColumnByDataIndex(Author + 1)->Sort = 0;
    f.grid.ColumnByDataIndex(Title + 1)->Sort = 1;
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.grid.RecordAt(2), b);
    // Grouped rows moved by an edit nobody reported are still kept together.
    f.add(QStringLiteral("0"), QStringLiteral("A"));
    f.groupOn(Author);
    QCOMPARE(f.layout(), strings({"[0]", "0/A", "0/Z", "[a]", "A/"}));
}

void TestGrid::groupIgnoresCase()
{
    Fixture f;
    f.add(QStringLiteral("Dupont"), QStringLiteral("B"));
    f.add(QStringLiteral("Martin"), QStringLiteral("C"));
    f.add(QStringLiteral("DUPONT"), QStringLiteral("A"));
    f.attach();
    f.groupOn(Author);
    // "Dupont" and "DUPONT" share one group, whose key is in lower case.
    QCOMPARE(f.grid.Groups().size(), 2);
    // Within the group the author sort still respects case.
    QCOMPARE(f.layout(), strings({"[dupont]", "Dupont/B", "DUPONT/A", "[martin]", "Martin/C"}));
    // Without the count, the header caption is the author as written in the group's first shown
    // row.
    f.grid.NumberInGroup = false;
    QCOMPARE(f.grid.DisplayText(1, 1), QStringLiteral("Dupont"));
    // Dropping the author criterion lets the title decide inside the group, so DUPONT/A now leads
    // and the caption follows it.
    f.grid.ColumnByDataIndex(Author + 1)->Sort = 0;
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.layout(), strings({"[dupont]", "DUPONT/A", "Dupont/B", "[martin]", "Martin/C"}));
    QCOMPARE(f.grid.DisplayText(1, 1), QStringLiteral("DUPONT"));
    // Grouped, grid column 0 is the group column: it has no header text and is blank on record
    // rows, and the title sits in grid column 1.
    QCOMPARE(f.grid.ColumnAt(0), f.grid.ColumnByDataIndex(Author + 1));
    QCOMPARE(f.grid.HeaderText(0), QString());
    QCOMPARE(f.grid.DisplayText(2, 0), QString());
    QCOMPARE(f.grid.DisplayText(2, 1), QStringLiteral("A"));
    QCOMPARE(f.grid.RecordAt(2)->Values.text(Author), QStringLiteral("DUPONT"));
}

// After a filter (visibility alone changed) the refresh keeps each row's
// group and only counts again; what it shows must be what a full regroup of
// the same rows shows, through keys hidden at first, emptied groups and
// groups that come back, and the selection stays on its records.
void TestGrid::filterRefreshOnlyRecounts()
{
    Fixture f;
    // "Alpha"/"alpha" and "DELTA"/"Delta" fall into shared groups, so one group holds rows spelled
    // in different ways.
    const char *const authors[] = {"Alpha", "alpha", "Beta", "Gamma", "DELTA", "Delta", "Epsilon"};
    for (int i = 0; i < 60; ++i)
        f.add(QString::fromUtf8(authors[i % 7]), QString::number(100 + i));
    for (int i = 0; i < 60; ++i)
        f.rows[i]->Visible = i % 7 != 2 && i % 7 != 6; // Beta and Epsilon hidden: no group yet
    f.attach();
    QCOMPARE(f.grid.ShownRecordCount(), f.grid.VisibleRecordCount());
    QCOMPARE(f.grid.ShownRecordCount(), 60 - 17);
    // With counts in the captions, the comparison below also covers the recounted numbers.
    f.grid.NumberInGroup = true;
    f.groupOn(Author);
    // Layout plus each header's caption, so placement and counts are compared together.
    auto shown = [&f] {
        QStringList out = f.layout();
        for (int row = 1; row <= f.grid.LastRow(); ++row) {
            if (f.grid.IsGroupRow(row))
                out << f.grid.DisplayText(row, 1);
        }
        return out;
    };
    // First record under the first header. It stays visible in every round, so its group never
    // empties and the selection can be followed on it.
    TGridRow *kept = f.grid.RecordAt(2);
    QVERIFY(kept);
    f.selection.SetRowSelected(2, true);
    quint32 seed = 7;
    for (int round = 0; round < 12; ++round) {
        for (TGridRow *row : std::as_const(f.rows)) {
            // A fixed linear congruential sequence gives the same pseudo-random filters on every
            // run.
            seed = seed * 1103515245u + 12345u;
            // About two rows in three stay visible. Round 5 shows every row, so groups hidden
            // until then must come back.
            row->Visible = row == kept || (seed >> 16) % 3 != 0 || round == 5;
            if (round == 8)
                row->Visible = row == kept; // every other group emptied
        }
        // Quick refresh after a change of visibility only; its result is compared with the full
        // regroup below.
        QVERIFY(f.grid.Refresh());
        QCOMPARE(f.grid.ShownRecordCount(), f.grid.VisibleRecordCount());
        const QStringList quick = shown();
        const QList<int> selection = f.selection.Selection();
        // The selection follows kept to whatever display row it now has.
        QCOMPARE(selection, QList<int>{f.grid.DisplayRowOf(kept)});
        f.grid.MarkGroupsStale();
        QVERIFY(f.grid.Refresh());
        QCOMPARE(quick, shown());
    }
}

void TestGrid::shownRowsServeOneRefresh_data()
{
    QTest::addColumn<bool>("grouped");
    // What comes between the filter's pass and the refresh.
    QTest::addColumn<QString>("between");
    // Eight cases: flat or grouped, crossed with four things that can happen between a filter's
    // pass and the refresh.
    for (bool grouped : {false, true}) {
        for (const char *between : {"nothing", "sort", "refresh", "rows"}) {
            QTest::addRow("%s, %s", grouped ? "grouped" : "flat", between)
                << grouped << QString::fromLatin1(between);
        }
    }
}

void TestGrid::shownRowsServeOneRefresh()
{
    QFETCH(bool, grouped);
    QFETCH(QString, between);
    Fixture f;
    const char *const authors[] = {"Alpha", "Beta", "Gamma", "Delta"};
    // Titles 140 down to 101 all have three digits, so their text order is also their numeric
    // order.
    for (int i = 0; i < 40; ++i)
        f.add(QString::fromUtf8(authors[i % 4]), QString::number(140 - i));
    f.attach();
    if (grouped)
        f.groupOn(Author);
    // A filter's pass: its rows' Visible flags, and the rows it leaves shown.
    auto filter = [&f](int phase) {
        TGridRowList shown;
        for (int i = 0; i < f.rows.size(); ++i) {
            // Phase 0 hides rows 0, 3, ..., 39 (14 of 40); phase 1 hides rows 2, 5, ..., 38
            // instead.
            f.rows[i]->Visible = (i + phase) % 3 != 0;
            if (f.rows[i]->Visible)
                shown << f.rows[i];
        }
        return shown;
    };
    TGridRowList other;
    // The list is offered to the grid for the next refresh only.
    f.grid.SetShownRows(filter(0));
    if (between == QLatin1String("sort")) {
        // A header click on the titles sorts and refreshes: the list told is
        // out of order.
        QVERIFY(f.grid.SortOnColumn(1));
    } else {
        if (between == QLatin1String("refresh")) {
            // Served once: the next pass tells nothing.
            QVERIFY(f.grid.Refresh());
            // The Visible flags change but no list is given, so this refresh must read the flags
            // itself.
            filter(1);
        } else if (between == QLatin1String("rows")) {
            // Another list of as many rows, in another order.
            other = f.rows;
            std::reverse(other.begin(), other.end());
            QVERIFY(f.grid.SetRows(&other));
        }
        QVERIFY(f.grid.Refresh());
    }
    const QStringList laidOut = f.layout();
    QCOMPARE(f.grid.ShownRecordCount(), f.grid.VisibleRecordCount());
    // The same rows laid out by reading every row, sorted and grouped anew.
    f.grid.MarkGroupsStale();
    QVERIFY(f.grid.Refresh());
    QCOMPARE(laidOut, f.layout());
}

void TestGrid::groupLifecycle()
{
    Fixture f;
    Row *a1 = f.add(QStringLiteral("Alpha"), QStringLiteral("1"));
    f.add(QStringLiteral("Alpha"), QStringLiteral("2"));
    Row *b = f.add(QStringLiteral("Beta"), QStringLiteral("1"));
    f.attach();
    f.groupOn(Author);
    QCOMPARE(f.grid.Groups().size(), 2);

    // A group whose rows are all filtered out is not shown.
    b->Visible = false;
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.layout(), strings({"[alpha]", "Alpha/1", "Alpha/2"}));
    // The Beta group stays in Groups() with HasVisibleRows false; only its display goes.
    QVERIFY(!f.grid.Groups().at(1)->HasVisibleRows);

    // A key that appears while filtered gets its group when shown.
    Row *c = f.add(QStringLiteral("Gamma"), QStringLiteral("1"));
    // Gamma is regrouped while hidden. Then Gamma is shown, Beta is shown again and Delta is
    // added, with only InvalidateSort before the next refresh.
    c->Visible = false;
    f.grid.MarkGroupsStale();
    QVERIFY(f.grid.Refresh());
    b->Visible = true;
    c->Visible = true;
    Row *d = f.add(QStringLiteral("Delta"), QStringLiteral("1"));
    // InvalidateSort alone must be enough for the new row and the rows shown again to be sorted
    // and grouped.
    f.grid.InvalidateSort();
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.layout(), strings({"[alpha]", "Alpha/1", "Alpha/2", "[beta]", "Beta/1", "[delta]", "Delta/1",
                                  "[gamma]", "Gamma/1"}));

    // Collapsed state survives a stale regroup; an emptied group goes; a new
    // key gets a new expanded group.
    f.grid.GroupAt(1)->Expanded = false;
    f.rows.removeOne(d);
    // ForgetRecord before delete drops the grid's pointer to d, whose Delta group is then empty.
    f.grid.ForgetRecord(d);
    delete d;
    // a1 moves to a new Epsilon group, leaving alpha with only Alpha/2, which the collapse hides.
    a1->Values.set(Author, QStringLiteral("Epsilon"));
    f.grid.MarkGroupsStale();
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.layout(), strings({"[alpha]", "[beta]", "Beta/1", "[epsilon]", "Epsilon/1", "[gamma]", "Gamma/1"}));
    QStringList keys;
    for (const TGridGroup *group : f.grid.Groups())
        keys << group->Key;
    // The delta group is removed from Groups(), not only hidden.
    QCOMPARE(keys, strings({"alpha", "beta", "epsilon", "gamma"}));

    // Another group column starts from new, expanded groups.
    f.groupOn(Title);
    QVERIFY(!f.grid.AllCollapsed());
    QCOMPARE(f.grid.GroupAt(1)->Key, QStringLiteral("1"));
    // After ungrouping, the four records show flat and AllCollapsed reports true.
    f.grid.Ungroup(true);
    QVERIFY(!f.grid.IsGrouped());
    QCOMPARE(f.grid.DisplayRowCount(), 4);
    QVERIFY(f.grid.AllCollapsed());
}

void TestGrid::groupCaptions_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("visible");
    QTest::addColumn<QString>("caption");

    // Five rows with one key; visible decides how many of them are shown.
    const QStringList fiveDupont(5, QStringLiteral("Dupont"));
    // "(shown/total)" appears when some rows are filtered out, and a single count when none are.
    QTest::newRow("some filtered") << int(Author) << fiveDupont << 2 << QStringLiteral("Dupont (2/5)");
    QTest::newRow("none filtered") << int(Author) << fiveDupont << 5 << QStringLiteral("Dupont (5)");
    // An empty key is captioned "<Vide>".
    QTest::newRow("empty key") << int(Title) << QStringList{QString()} << 1 << QStringLiteral("<Vide> (1)");
    // A yes/no value of "1" is captioned "Oui".
    QTest::newRow("yes") << int(Read) << QStringList{QStringLiteral("1")} << 1 << QStringLiteral("Oui (1)");
    // Only the first line of a key with several lines is kept, followed by "...".
    QTest::newRow("two lines") << int(Title) << QStringList{QStringLiteral("Un\r\nDeux")} << 1
                               << QStringLiteral("Un... (1)");
}

void TestGrid::groupCaptions()
{
    QFETCH(int, column);
    QFETCH(QStringList, values);
    QFETCH(int, visible);
    QFETCH(QString, caption);
    Fixture f;
    for (int i = 0; i < values.size(); ++i) {
        // Each row gets its own title, then the tested column is overwritten, which for Title
        // replaces that title.
        Row *row = f.add(QStringLiteral("X"), QString::number(i));
        row->Values.set(column, values.at(i));
        // The first visible rows are shown and the rest are filtered out.
        row->Visible = i < visible;
    }
    f.attach();
    f.groupOn(column);
    QCOMPARE(f.grid.DisplayText(1, 1), caption);
    // With NumberInGroup off, no count in parentheses is added.
    f.grid.NumberInGroup = false;
    QVERIFY(!f.grid.DisplayText(1, 1).endsWith(u')'));
}

void TestGrid::placeRecordsMatchesFullSort_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("descending");
    QTest::newRow("sorted") << false << false;
    QTest::newRow("descending") << false << true;
    QTest::newRow("grouped") << true << false;
}

// Records changed (or added) after a sort and put back in place one by one
// end in the rows a whole new sort gives, groups and headers included.
void TestGrid::placeRecordsMatchesFullSort()
{
    QFETCH(bool, grouped);
    QFETCH(bool, descending);
    // Mixed case, an accented initial and an empty author make both fixtures go through the same
    // awkward comparisons.
    const char *authors[] = {"Zola", "hugo", "Hugo", "Ésope", "Balzac", "verne", "Dumas", ""};
    Fixture placed;
    Fixture sorted;
    for (Fixture *f : {&placed, &sorted}) {
        // Titles T0 to T12 come from (i * 7) % 13 and volumes run 0 to 4, so rows tie on some keys
        // and differ on others.
        for (int i = 0; i < 40; ++i)
            f->add(QString::fromUtf8(authors[i % 8]), QStringLiteral("T%1").arg((i * 7) % 13), QString::number(i % 5));
        f->grid.ColumnByDataIndex(Volume + 1)->Sort = 3;
        f->grid.ColumnByDataIndex(Title + 1)->Descending = descending;
        // Grouping is chosen before attach, so the first refresh already groups.
        if (grouped)
            f->groupOn(Author);
        f->attach();
    }
    // Edits: a new author, a new title, one row moved to a new group; and a
    // row added.
    auto edit = [](Fixture &f) {
        f.rows.at(3)->Values.set(Author, QStringLiteral("Aragon"));
        f.rows.at(17)->Values.set(Title, QStringLiteral("A0"));
        f.rows.at(25)->Values.set(Author, QStringLiteral("Zweig"));
    };
    // The same edits on the rows of each fixture (equal rows, in the same
    // order), and a new row: the grid adds it to the placed rows itself.
    edit(placed);
    edit(sorted);
    // Not yet in placed.rows; PlaceRecords appends it, so placed's destructor deletes it.
    auto *added = new Row(QStringLiteral("Camus"), QStringLiteral("T1"));
    TGridRowList changed{placed.rows.at(3), placed.rows.at(17), placed.rows.at(25), added};
    // Only the three edited rows and the new one are given to PlaceRecords.
    QVERIFY(placed.grid.PlaceRecords(changed));
    QCOMPARE(placed.rows.size(), 41);
    // The reference fixture gets the same new row through its list and a full resort.
    sorted.add(QStringLiteral("Camus"), QStringLiteral("T1"));
    sorted.grid.MarkGroupsStale();
    QVERIFY(sorted.grid.Refresh());
    QCOMPARE(placed.layout(), sorted.layout());
}

void TestGrid::collapsedGroupsAndMapping()
{
    Fixture f;
    // Titles are the insertion index, so the row titled n is rows.at(n).
    for (const char *author : {"A", "A", "B", "C", "C", "C"})
        f.add(QString::fromLatin1(author), QString::number(f.rows.size()));
    f.attach();
    f.groupOn(Author);
    // Before the collapse the rows are [a] A/0 A/1 [b] B/2 [c] ..., so row 4 is B's header.
    f.grid.GroupAt(4)->Expanded = false; // B
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.layout(), strings({"[a]", "A/0", "A/1", "[b]", "[c]", "C/3", "C/4", "C/5"}));
    QCOMPARE(f.grid.DisplayRowCount(), 8);
    QCOMPARE(f.grid.RecordAt(0), nullptr);
    // Rows outside 1 to 8, including header row 0 and negative rows, give no record and no group
    // row.
    QCOMPARE(f.grid.RecordAt(9), nullptr);
    QCOMPARE(f.grid.RecordAt(-1), nullptr);
    QVERIFY(!f.grid.IsGroupRow(-1));
    QVERIFY(!f.grid.IsGroupRow(42));
    // With B/2 hidden, the rows are [a] 1, A/0 2, A/1 3, [b] 4, [c] 5, so C/3 is row 6.
    QCOMPARE(f.grid.DisplayRowOf(f.rows.at(3)), 6);
    QCOMPARE(f.grid.DisplayRowOf(f.rows.at(2)), -1); // in a collapsed group
    QVERIFY(!f.grid.AllCollapsed());
    // Not all groups were collapsed, so the first toggle collapses all of them. The second toggle
    // expands all: 3 headers plus 6 records gives 9.
    f.grid.ToggleAllGroups();
    QVERIFY(f.grid.AllCollapsed());
    QCOMPARE(f.layout(), strings({"[a]", "[b]", "[c]"}));
    QCOMPARE(f.grid.ShownRecordCount(), 6); // the rows of collapsed groups count
    f.grid.ToggleAllGroups();
    QCOMPARE(f.grid.DisplayRowCount(), 9);

    // Browsing skips group header rows and stops at the ends.
    f.selection.BrowseRow = 3;
    // From A/1 at row 3, the next record skips the [b] header at row 4 and lands on B/2 at row 5.
    f.selection.NextRecordRow();
    QCOMPARE(f.selection.BrowseRow, 5);
    f.selection.BrowseRow = 2;
    // A/0 at row 2 has only the [a] header above it, so it stays.
    f.selection.PreviousRecordRow();
    QCOMPARE(f.selection.BrowseRow, 2);
}

void TestGrid::toggleIsDebounced()
{
    Fixture f;
    f.add(QStringLiteral("A"));
    f.add(QStringLiteral("B"));
    f.attach();
    f.groupOn(Author);
    // An accepted toggle returns true.
    QVERIFY(f.selection.ToggleGroup(1));
    QVERIFY(!f.grid.GroupAt(1)->Expanded);
    m_clock.advanceMs(499);
    // 499 ms after the accepted toggle, a second toggle is refused.
    QVERIFY(!f.selection.ToggleGroup(1));
    QVERIFY(!f.grid.GroupAt(1)->Expanded);
    // The refused call did not restart the wait: 1 ms more, 500 ms after the first toggle, is
    // accepted.
    m_clock.advanceMs(1);
    QVERIFY(f.selection.ToggleGroup(1));
    QVERIFY(f.grid.GroupAt(1)->Expanded);
    // After expanding again, row 2 is the A record, not a header.
    QVERIFY(!f.selection.ToggleGroup(2)); // not a group header
}

void TestGrid::selectionByMouse()
{
    Fixture f;
    for (int i = 0; i < 8; ++i)
        f.add(QStringLiteral("A"), QString::number(i));
    f.attach();
    // The test only checks that rowSelected fired at least once.
    QSignalSpy fired(&f.grid, &TGrid::rowSelected);

    f.selection.MouseDown(3, NoMod);
    f.selection.MouseUp(3, NoMod);
    QCOMPARE(f.selection.Selection(), QList<int>{3});
    QCOMPARE(f.selection.CurrentRow(), 3);
    QVERIFY(fired.count() >= 1);

    // Drag from 5 to 2: the rows between, inclusive.
    f.selection.MouseDown(5, NoMod);
    // The selection grows during the drag, before the release.
    f.selection.MouseMove(4);
    f.selection.MouseMove(2);
    QCOMPARE(f.selection.Selection(), (QList<int>{2, 3, 4, 5}));
    f.selection.MouseUp(2, NoMod);
    QCOMPARE(f.selection.Selection(), (QList<int>{2, 3, 4, 5}));

    // Shift-click: from the current row to the clicked one, which becomes current.
    f.selection.MouseDown(7, NoMod);
    f.selection.MouseUp(7, NoMod);
    // The range runs from the current row 7 to 4 and is listed in ascending order.
    f.selection.MouseDown(4, Qt::ShiftModifier);
    QCOMPARE(f.selection.CurrentRow(), 4);
    f.selection.MouseUp(4, Qt::ShiftModifier);
    QCOMPARE(f.selection.Selection(), (QList<int>{4, 5, 6, 7}));
    QCOMPARE(f.selection.CurrentRow(), 4);

    // A press on a selected row keeps the selection until the release.
    f.selection.MouseDown(5, NoMod);
    QCOMPARE(f.selection.Selection(), (QList<int>{4, 5, 6, 7}));
    // A release without a drag narrows the selection to the pressed row.
    f.selection.MouseUp(5, NoMod);
    QCOMPARE(f.selection.Selection(), QList<int>{5});

    // The header row changes nothing.
    f.selection.MouseDown(0, NoMod);
    f.selection.MouseUp(0, NoMod);
    QCOMPARE(f.selection.Selection(), QList<int>{5});
}

void TestGrid::ctrlClickRules()
{
    Fixture f;
    for (int i = 0; i < 8; ++i)
        f.add(QStringLiteral("A"), QString::number(i));
    f.attach();
    f.selection.MouseDown(4, NoMod);
    f.selection.MouseUp(4, NoMod);
    // The only selected row stays.
    f.selection.MouseDown(4, Qt::ControlModifier);
    f.selection.MouseUp(4, Qt::ControlModifier);
    QCOMPARE(f.selection.Selection(), QList<int>{4});

    // Each Ctrl-click adds a row and makes it current; Selection keeps the order of the clicks,
    // not the order of the rows.
    for (int row : {7, 2, 6}) {
        f.selection.MouseDown(row, Qt::ControlModifier);
        f.selection.MouseUp(row, Qt::ControlModifier);
        QCOMPARE(f.selection.CurrentRow(), row);
    }
    QCOMPARE(f.selection.Selection(), (QList<int>{4, 7, 2, 6}));
    // Removing the current row moves to the next selected row below...
    f.selection.MouseUp(6, Qt::ControlModifier);
    QCOMPARE(f.selection.Selection(), (QList<int>{4, 7, 2}));
    // 7 is the next selected row below 6.
    QCOMPARE(f.selection.CurrentRow(), 7);
    // ...else to the nearest above.
    f.selection.MouseUp(7, Qt::ControlModifier);
    // No selected row remains below 7, so the current row goes to 4, the nearest selected row
    // above it (2 is farther).
    QCOMPARE(f.selection.CurrentRow(), 4);
    // Removing a row that is not current leaves the current row.
    f.selection.MouseUp(2, Qt::ControlModifier);
    QCOMPARE(f.selection.Selection(), QList<int>{4});
    QCOMPARE(f.selection.CurrentRow(), 4);
}

void TestGrid::keyboardAndWheel()
{
    Fixture f;
    // Zero-padded titles keep the insertion order, so row n holds title n - 1.
    for (int i = 0; i < 30; ++i)
        f.add(QStringLiteral("A"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    f.attach();
    // A plain arrow moves the current row and selects only that row.
    f.selection.SetCurrentRow(5);
    f.selection.KeyDown(Qt::Key_Down, NoMod);
    f.selection.KeyUp(Qt::Key_Down, NoMod);
    QCOMPARE(f.selection.CurrentRow(), 6);
    QCOMPARE(f.selection.Selection(), QList<int>{6});

    // Shift empties the selection and extends a range; releasing Shift
    // selects the range.
    f.selection.KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(f.selection.Selection().isEmpty());
    f.selection.KeyDown(Qt::Key_Down, Qt::ShiftModifier);
    f.selection.KeyUp(Qt::Key_Down, Qt::ShiftModifier);
    f.selection.KeyDown(Qt::Key_Down, Qt::ShiftModifier);
    // IsRowHighlighted shows the range while it is still open, before Shift is released.
    QVERIFY(f.selection.IsRowHighlighted(8));
    f.selection.KeyUp(Qt::Key_Shift, NoMod);
    QCOMPARE(f.selection.Selection(), (QList<int>{6, 7, 8}));
    // The far end is the current row.
    QCOMPARE(f.selection.CurrentRow(), 8);
    // An arrow without Shift ends the range, from its current row.
    f.selection.KeyDown(Qt::Key_Up, NoMod);
    f.selection.KeyUp(Qt::Key_Up, NoMod);
    // Up from current row 8 lands on 7, which becomes the whole selection.
    QCOMPARE(f.selection.Selection(), QList<int>{7});
    QVERIFY(!f.selection.RangeSelect());

    f.selection.KeyDown(Qt::Key_End, NoMod);
    f.selection.KeyUp(Qt::Key_End, NoMod);
    // With ten rows in view, End puts row 30 at the bottom: top row 30 - 10 + 1 = 21.
    QCOMPARE(f.selection.CurrentRow(), 30);
    QCOMPARE(f.selection.TopRow(), 21);
    // PageUp moves ten rows, from 30 to 20.
    f.selection.KeyDown(Qt::Key_PageUp, NoMod);
    QCOMPARE(f.selection.CurrentRow(), 20);
    f.selection.KeyDown(Qt::Key_Home, NoMod);
    f.selection.KeyUp(Qt::Key_Home, NoMod);
    QCOMPARE(f.selection.CurrentRow(), 1);
    QCOMPARE(f.selection.TopRow(), 1);
    QCOMPARE(f.selection.Selection(), QList<int>{1});

    // The wheel moves the current row by its argument and selects it: 1 + 3 = 4.
    f.selection.Wheel(3);
    QCOMPARE(f.selection.CurrentRow(), 4);
    QCOMPARE(f.selection.Selection(), QList<int>{4});
    // Moving up by 10 from row 4 stops at row 1.
    f.selection.Wheel(-10);
    QCOMPARE(f.selection.CurrentRow(), 1);
}

void TestGrid::shiftExtendsRowAfterRow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shiftReleased"); // Shift is let go between the keys
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("ends"); // the far end of the range after each key
    // Each list item is where the far end of the range should be after one more key.
    QTest::newRow("down, Shift held") << int(Qt::Key_Down) << false << 5 << QList<int>{6, 7, 8};
    QTest::newRow("down, Shift pressed each time") << int(Qt::Key_Down) << true << 5 << QList<int>{6, 7, 8};
    QTest::newRow("up, Shift pressed each time") << int(Qt::Key_Up) << true << 5 << QList<int>{4, 3, 2};
    // Page keys step ten rows and stop at the ends: from 2 they give 12, 22, then 30 instead of
    // 32. From 28 they give 18, 8, then 1.
    QTest::newRow("page down") << int(Qt::Key_PageDown) << true << 2 << QList<int>{12, 22, 30};
    QTest::newRow("page up") << int(Qt::Key_PageUp) << true << 28 << QList<int>{18, 8, 1};
    // Pressing End or Home again leaves the end where it is.
    QTest::newRow("end") << int(Qt::Key_End) << true << 5 << QList<int>{30, 30};
    QTest::newRow("home") << int(Qt::Key_Home) << true << 5 << QList<int>{1, 1};
}

void TestGrid::shiftExtendsRowAfterRow()
{
    QFETCH(int, key);
    QFETCH(bool, shiftReleased);
    QFETCH(int, from);
    QFETCH(QList<int>, ends);
    Fixture f;
    for (int i = 0; i < 30; ++i)
        f.add(QStringLiteral("A"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    f.attach();
    // The click makes from the current row, and the range is measured from it.
    f.selection.MouseDown(from, NoMod);
    f.selection.MouseUp(from, NoMod);
    // Held-Shift case: Shift is pressed once for all the keys.
    if (!shiftReleased)
        f.selection.KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    for (int end : std::as_const(ends)) {
        if (shiftReleased)
            f.selection.KeyDown(Qt::Key_Shift, Qt::ShiftModifier);
        f.selection.KeyDown(key, Qt::ShiftModifier);
        f.selection.KeyUp(key, Qt::ShiftModifier);
        QList<int> range;
        // Expected range: every row between from and the end, both included.
        for (int row = qMin(from, end); row <= qMax(from, end); ++row)
            range << row;
        // The range is highlighted and selected (copied, counted) at once.
        for (int row = 1; row <= f.grid.LastRow(); ++row)
            QCOMPARE(f.selection.IsRowHighlighted(row), range.contains(row));
        QCOMPARE(f.selection.Selection(), range);
        if (shiftReleased)
            f.selection.KeyUp(Qt::Key_Shift, NoMod);
        QCOMPARE(f.selection.Selection(), range);
    }
    // A plain arrow ends the range.
    f.selection.KeyUp(Qt::Key_Shift, NoMod);
    f.selection.KeyDown(Qt::Key_Down, NoMod);
    f.selection.KeyUp(Qt::Key_Down, NoMod);
    QCOMPARE(f.selection.Selection().size(), 1);
    QVERIFY(!f.selection.RangeSelect());
}

void TestGrid::selectionFollowsItsRecords()
{
    Fixture f;
    Row *zola = f.add(QStringLiteral("Zola"), QStringLiteral("Nana"));
    Row *balzac = f.add(QStringLiteral("Balzac"), QStringLiteral("Gobseck"));
    Row *hugo = f.add(QStringLiteral("Hugo"), QStringLiteral("Actes"));
    f.add(QStringLiteral("Dumas"), QStringLiteral("Monte-Cristo"));
    f.attach(); // Balzac Dumas Hugo Zola
    // A click on Hugo (row 3), then a Ctrl release on Zola (row 4), which adds Zola and makes it
    // current.
    f.selection.MouseDown(3, NoMod);
    f.selection.MouseUp(3, NoMod);
    f.selection.MouseUp(4, Qt::ControlModifier);
    QCOMPARE(f.selection.SelectedRecords(), (TGridRowList{hugo, zola}));
    // The spies are created after the first selection, so they record only the changes caused by
    // the resort.
    QSignalSpy current(&f.grid, &TGrid::currentRowChanged);
    QSignalSpy selected(&f.grid, &TGrid::selectionChanged);

    // Sorting on the title: Actes Gobseck Monte-Cristo Nana.
    f.grid.ColumnByDataIndex(Author + 1)->Sort = 0;
    f.grid.ColumnByDataIndex(Title + 1)->Sort = 1;
    QVERIFY(f.grid.Refresh());
    QCOMPARE(f.grid.RecordAt(f.selection.CurrentRow()), zola);
    // Hugo's "Actes" is now row 1 and Zola's "Nana" row 4; the selection moved with them.
    QCOMPARE(f.selection.Selection(), (QList<int>{1, 4}));
    QCOMPARE(f.selection.SelectedRecords(), (TGridRowList{hugo, zola}));
    QVERIFY(!current.isEmpty());
    QVERIFY(!selected.isEmpty());

    // Grouping on the author: [balzac] Balzac [dumas] Dumas [hugo] Hugo [zola] Zola.
    f.groupOn(Author);
    QCOMPARE(f.grid.RecordAt(f.selection.CurrentRow()), zola);
    QCOMPARE(f.selection.SelectedRecords(), (TGridRowList{hugo, zola}));
    // Headers take rows 1, 3, 5 and 7, so Hugo is at 6 and Zola at 8.
    QCOMPARE(f.selection.Selection(), (QList<int>{6, 8}));

    // The selected records go: the row that takes the current row's place
    // is selected.
    f.grid.GroupOn(nullptr, true);
    f.rows.removeOne(hugo);
    f.rows.removeOne(zola);
    // Each removed record is forgotten before it is deleted, so the grid keeps no pointer to it.
    f.grid.ForgetRecord(hugo);
    f.grid.ForgetRecord(zola);
    delete hugo;
    delete zola;
    f.grid.MarkGroupsStale();
    QVERIFY(f.grid.Refresh());
    // The current row stays as the only selected row and holds a remaining record.
    QCOMPARE(f.selection.Selection(), QList<int>{f.selection.CurrentRow()});
    QVERIFY(f.grid.RecordAt(f.selection.CurrentRow()));
    Q_UNUSED(balzac);
}

void TestGrid::sortsInFrenchWhateverTheSystemLocale()
{
    // The system locale (C or POSIX) does not decide the order.
    QLocale::setDefault(QLocale::c());
    Fixture f;
    f.grid.ColumnByDataIndex(Author + 1)->Sort = 0;
    f.grid.ColumnByDataIndex(Title + 1)->Sort = 1;
    for (const char *title : {"Horloge", "Zèbre", "Héritage", "écume", "Été", "Abeille", "Œuvre", "oasis"})
        f.add(QStringLiteral("X"), QString::fromUtf8(title));
    // The rows are sorted under the C default; French is restored only before the comparison.
    f.attach();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Accents and case do not decide first: "écume" and "Été" sit among the e-words, and "Œuvre"
    // comes after "oasis".
    QCOMPARE(f.layout(),
             strings({"X/Abeille", "X/écume", "X/Été", "X/Héritage", "X/Horloge", "X/oasis", "X/Œuvre", "X/Zèbre"}));

    // Groups too.
    QLocale::setDefault(QLocale::c());
    // The groups are built under the C locale too.
    f.groupOn(Title);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // One header and one record per title put headers at rows 1, 3, 5 and 7, holding abeille,
    // écume, été and héritage, all in lower case.
    QCOMPARE(f.grid.GroupAt(1)->Key, QStringLiteral("abeille"));
    QCOMPARE(f.grid.GroupAt(5)->Key, QString::fromUtf8("été"));
    QCOMPARE(f.grid.GroupAt(7)->Key, QString::fromUtf8("héritage"));
}

void TestGrid::headerClickSorts()
{
    Fixture f;
    // The visible grid columns are now Auteur, Titre and Tome, at 0, 1 and 2.
    f.grid.ColumnByDataIndex(Volume + 1)->Visible = true;
    f.grid.ColumnByDataIndex(Volume + 1)->Sort = 3;
    f.grid.ColumnByDataIndex(Comment + 1)->Sort = 4;
    f.add(QStringLiteral("Balzac"), QStringLiteral("Gobseck"), QStringLiteral("2"));
    f.add(QStringLiteral("Hugo"), QStringLiteral("Actes"), QStringLiteral("1"));
    f.add(QStringLiteral("Hugo"), QStringLiteral("Zut"), QStringLiteral("3"));
    f.add(QStringLiteral("Zola"), QStringLiteral("Nana"), QStringLiteral("1"));
    f.attach();
    auto sorts = [&f] {
        QList<int> out;
        for (int i = 1; i <= ColumnCount; ++i)
            out << f.grid.ColumnByDataIndex(i)->Sort;
        return out;
    };
    // Author, the first criterion, holds the sort indicator.
    QCOMPARE(f.grid.SortIndicatorColumn(), 0);

    // The title (grid column 1) first, the other criteria behind it in
    // their order.
    QVERIFY(f.grid.SortOnColumn(1));
    // Title becomes criterion 1 and author 2; volume and comment keep 3 and 4.
    QCOMPARE(sorts(), (QList<int>{2, 1, 3, 4, 0}));
    QCOMPARE(f.layout(), strings({"Hugo/Actes", "Balzac/Gobseck", "Zola/Nana", "Hugo/Zut"}));
    QCOMPARE(f.grid.SortIndicatorColumn(), 1);
    // Again: reversed.
    QVERIFY(f.grid.SortOnColumn(1));
    QVERIFY(f.grid.ColumnByDataIndex(Title + 1)->Descending);
    // Descending titles: Zut, Nana, Gobseck, Actes.
    QCOMPARE(f.layout(), strings({"Hugo/Zut", "Zola/Nana", "Balzac/Gobseck", "Hugo/Actes"}));
    // Another column: ascending, first; the reversed title follows, reversed.
    QVERIFY(f.grid.SortOnColumn(2));
    QCOMPARE(sorts(), (QList<int>{3, 2, 1, 4, 0}));
    // Volume 1 holds Nana and Actes, ordered by descending title, then volume 2 (Gobseck), then 3
    // (Zut).
    QCOMPARE(f.layout(), strings({"Zola/Nana", "Hugo/Actes", "Balzac/Gobseck", "Hugo/Zut"}));
    QVERIFY(!f.grid.ColumnByDataIndex(Volume + 1)->Descending);
    // A fifth column: the last criterion drops out.
    f.grid.ColumnByDataIndex(Read + 1)->Visible = true;
    QVERIFY(f.grid.Refresh());
    QVERIFY(f.grid.SortOnColumn(3));
    // Read takes criterion 1 and the others move down one place; Commentaire, the old fourth
    // criterion, drops to 0.
    QCOMPARE(sorts(), (QList<int>{4, 3, 2, 0, 1}));

    // Grouped: the tree column does not sort.
    f.groupOn(Author);
    QVERIFY(!f.grid.SortOnColumn(0));
    f.groupOn(-1);
}

void TestGrid::invertAndShowSelection()
{
    Fixture f;
    for (int i = 0; i < 30; ++i)
        f.add(QStringLiteral("A"), QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    f.attach();
    f.selection.SetRowSelected(3, true);
    f.selection.SetRowSelected(1, true);
    f.selection.SetCurrentRow(3);
    // Rows 1 and 3 were selected; inverting leaves the other 28, listed from row 2 upward.
    f.selection.InvertSelection();
    QCOMPARE(f.selection.Selection().size(), 28);
    QVERIFY(!f.selection.IsRowSelected(1) && !f.selection.IsRowSelected(3));
    QCOMPARE(f.selection.Selection().first(), 2);
    QCOMPARE(f.selection.CurrentRow(), 4); // the first selected row below

    f.selection.SelectAll();
    QCOMPARE(f.selection.Selection().size(), 30);
    f.selection.UnselectAll();
    QVERIFY(f.selection.Selection().isEmpty());

    // Scrolls only when no selected row is in view.
    f.selection.SetRowSelected(25, true);
    f.selection.SetRowSelected(17, true);
    f.selection.ShowSelection();
    QCOMPARE(f.selection.TopRow(), 8); // 17 + 1 - 10
    // Rows 10 to 19 are in view, 17 among them, so the next ShowSelection does not scroll.
    f.selection.SetTopRow(10);
    f.selection.ShowSelection();
    QCOMPARE(f.selection.TopRow(), 10);

    // Switching multi-select off empties the selection.
    f.selection.SetMultiSelect(false);
    QVERIFY(f.selection.Selection().isEmpty());
}

void TestGrid::selectedRecordsAndGroupRecords()
{
    Fixture f;
    Row *a1 = f.add(QStringLiteral("A"), QStringLiteral("1"));
    Row *a2 = f.add(QStringLiteral("A"), QStringLiteral("2"));
    Row *hidden = f.add(QStringLiteral("A"), QStringLiteral("3"));
    // Hidden, so it is neither shown nor gathered with its group.
    hidden->Visible = false;
    Row *b1 = f.add(QStringLiteral("B"), QStringLiteral("1"));
    f.attach();
    f.groupOn(Author);
    // [a] A/1 A/2 [b] B/1
    f.selection.SetRowSelected(5, true);
    f.selection.SetRowSelected(3, true);
    f.selection.SetRowSelected(1, true);
    // Selection order is 5, 3, 1: B/1, A/2, then the [a] header adding its shown records. A/2 is
    // not added twice and the hidden A/3 is left out.
    QCOMPARE(f.selection.SelectedRecords(), (TGridRowList{b1, a2, a1}));

    TGridRowList list{a2};
    // The header's shown records are appended unless already present, so only a1 is added.
    f.grid.AddGroupRecords(1, list);
    QCOMPARE(list, (TGridRowList{a2, a1}));
    f.grid.AddGroupRecords(2, list); // not a header row
    QCOMPARE(list.size(), 2);
}

void TestGrid::letterSeek_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<QString>("found");
    QTest::newRow("one letter") << QStringLiteral("B") << 0 << QStringLiteral("Bac");
    QTest::newRow("two letters quickly") << QStringLiteral("AB") << 100 << QStringLiteral("Abeille");
    // Three quick letters search on the last two, "BC", which reaches Bcd.
    QTest::newRow("three letters: the last two") << QStringLiteral("ABC") << 100 << QStringLiteral("Bcd");
    // A 500 ms gap makes B start a new search.
    QTest::newRow("pause starts again") << QStringLiteral("AB") << 500 << QStringLiteral("Bac");
    // A capital key also finds a lower-case value.
    QTest::newRow("lower case value") << QStringLiteral("Z") << 0 << QStringLiteral("zèbre");
}

void TestGrid::letterSeek()
{
    QFETCH(QString, keys);
    QFETCH(int, pauseMs);
    QFETCH(QString, found);
    Fixture f;
    // Sorted rows: Abeille 1, Acier 2, Bac 3, Bcd 4, the twenty Ceci rows 5 to 24, zèbre 25.
    for (const char *author : {"Acier", "Abeille", "Bac", "Bcd", "zèbre"})
        f.add(QString::fromUtf8(author));
    for (int i = 0; i < 20; ++i)
        f.add(QStringLiteral("Ceci"), QString::number(i));
    f.attach();
    // A selected row that is not the target, so the test sees the seek replace it.
    f.selection.SetRowSelected(2, true);
    for (QChar key : keys) {
        // The clock moves before every key, the first one included, so each case's keys are
        // exactly pauseMs apart.
        m_clock.advanceMs(pauseMs);
        // Turns the letter into its Qt key code; the data uses capital letters only.
        f.selection.KeyDown(Qt::Key_A + (key.unicode() - u'A'), NoMod);
    }
    QCOMPARE(f.grid.RecordAt(f.selection.CurrentRow())->Values.text(Author), found);
    // The found row is scrolled to the top unless that would go past the last page: zèbre at row
    // 25 gives top row 16.
    QCOMPARE(f.selection.TopRow(), qMin(f.selection.CurrentRow(), f.grid.LastRow() - 9));
    // The found row becomes the selection, as a move of the current row.
    QCOMPARE(f.selection.Selection(), QList<int>{f.selection.CurrentRow()});
}

void TestGrid::letterSeekGrouped()
{
    Fixture f;
    f.add(QStringLiteral("Alpha"), QStringLiteral("Bravo"));
    f.add(QStringLiteral("Bravo"), QStringLiteral("Alpha"));
    f.attach();
    f.grid.ColumnByDataIndex(Author + 1)->Visible = true;
    f.groupOn(Title); // headers: [alpha] Bravo/Alpha [bravo] Alpha/Bravo
    // The seek stops on the [bravo] header at row 3, not on the record at row 2 whose author
    // begins with B.
    QVERIFY(f.selection.SeekLetter(u'B'));
    QCOMPARE(f.selection.CurrentRow(), 3);
    QVERIFY(f.grid.IsGroupRow(3));
}

void TestGrid::copySelection()
{
    Fixture f;
    // Auteur, Titre and Commentaire are visible, giving three fields per line.
    f.grid.ColumnByDataIndex(Comment + 1)->Visible = true;
    Row *a1 = f.add(QStringLiteral("A"), QStringLiteral("1"));
    a1->Values.set(Comment, QStringLiteral("ligne un\r\nligne deux"));
    f.add(QStringLiteral("A"), QStringLiteral("2"));
    f.add(QStringLiteral("B"), QStringLiteral("3"));
    f.attach();
    f.selection.SetRowSelected(3, true);
    f.selection.SetRowSelected(1, true);
    // Lines come in selection order, with fields separated by tabs and each line ended by \r; a
    // comment with several lines keeps its first line plus "...".
    QCOMPARE(f.selection.SelectionText(), QStringLiteral("B\t3\t\rA\t1\tligne un...\r"));

    // Group header then one of its rows: once; the row then its header: twice.
    f.groupOn(Author); // [a] A/1 A/2 [b] B/3
    // Group a as copied from its header: both of its records.
    const QString groupA = QStringLiteral("A\t1\tligne un...\rA\t2\t\r");
    f.selection.UnselectAll();
    f.selection.SetRowSelected(1, true);
    f.selection.SetRowSelected(2, true);
    QCOMPARE(f.selection.SelectionText(), groupA);
    f.selection.UnselectAll();
    f.selection.SetRowSelected(2, true);
    f.selection.SetRowSelected(1, true);
    // The record is copied first, then its whole group again, so A/1 appears twice.
    QCOMPARE(f.selection.SelectionText(), QStringLiteral("A\t1\tligne un...\r") + groupA);
}

void TestGrid::moveColumn()
{
    Fixture f;
    // Data indexes 3 to 5 are made visible, so all five columns are grid columns 0 to 4.
    for (int i = 3; i <= 5; ++i)
        f.grid.ColumnByDataIndex(i)->Visible = true;
    f.attach();
    // Grid columns 1 and 4 hold the columns of Order 2 and 5.
    QVERIFY(f.grid.MoveColumn(1, 4));
    QList<int> orders;
    for (int i = 1; i <= 5; ++i)
        orders << f.grid.ColumnByDataIndex(i)->Order;
    // Titre's Order becomes 5 and the columns that followed it move back one place.
    QCOMPARE(orders, (QList<int>{1, 5, 2, 3, 4}));
    QCOMPARE(f.grid.ColumnAt(4)->Name, QStringLiteral("Titre"));
    QVERIFY(f.grid.MoveColumn(4, 0));
    QCOMPARE(f.grid.ColumnAt(0)->Name, QStringLiteral("Titre"));

    // Grouped on Tome, grid column 0 is the group column, and moves into or out of it are refused.
    f.groupOn(Volume);
    QVERIFY(!f.grid.MoveColumn(0, 2));
    QVERIFY(!f.grid.MoveColumn(2, 0));
    // While the grid is updating, no move is accepted.
    f.grid.SetUpdating(true);
    QVERIFY(!f.grid.MoveColumn(1, 2));
}

void TestGrid::chooserMenu()
{
    Fixture f;
    f.grid.ColumnByDataIndex(Title + 1)->Visible = false;
    f.attach();
    // Top level: Colonnes, Groupe, Tri and Impression.
    const TGridMenuItem root = f.grid.Chooser().ChooserMenu();
    QCOMPARE(root.items.size(), 4);
    auto find = [](const TGridMenuItem &menu, const QString &text) {
        for (const TGridMenuItem &item : menu.items) {
            if (item.text == text)
                return item;
        }
        return TGridMenuItem();
    };
    const TGridMenuItem columns = find(root, QStringLiteral("Colonnes"));
    QStringList names;
    for (const TGridMenuItem &item : columns.items)
        names << item.text;
    // Columns are listed by name in alphabetical order, hidden ones included.
    QCOMPARE(names, strings({"Auteur", "Commentaire", "Lu", "Titre", "Tome"}));
    // The only visible column cannot be hidden.
    QVERIFY(!find(columns, QStringLiteral("Auteur")).enabled);
    QVERIFY(find(columns, QStringLiteral("Auteur")).checked);
    QVERIFY(find(columns, QStringLiteral("Titre")).enabled);

    // Fewer than two visible columns: no group column can be chosen.
    const TGridMenuItem groups = find(root, QStringLiteral("Groupe"));
    QVERIFY(groups.items.at(0).checked);
    // The first entry is "no group" and is checked, then a separator, then one entry per column.
    QCOMPARE(groups.items.at(1).type, TGridMenuItem::Separator);
    for (int i = 2; i < groups.items.size(); ++i)
        QVERIFY(!groups.items.at(i).enabled && !groups.items.at(i).checked);

    const TGridMenuItem sort = find(root, QStringLiteral("Tri"));
    QCOMPARE(sort.items.size(), 4);
    const TGridMenuItem second = find(sort, QStringLiteral("Deuxième critère"));
    QVERIFY(!find(second, QStringLiteral("Pas de tri")).checked); // Titre has 2
    QVERIFY(!find(second, QStringLiteral("Auteur")).enabled); // used by the first criterion
    QVERIFY(!find(second, QStringLiteral("Auteur")).checked);
    QVERIFY(find(second, QStringLiteral("Titre")).checked);
    // No column has Sort 3, so the third criterion shows "Pas de tri" checked.
    QVERIFY(find(find(sort, QStringLiteral("Troisième critère")), QStringLiteral("Pas de tri")).checked);

    const TGridMenuItem print = find(root, QStringLiteral("Impression"));
    QVERIFY(find(print, QStringLiteral("Comme la grille")).checked);
    QVERIFY(!find(print, QStringLiteral("Tome")).enabled);

    // One choice alone is the top level; the sort menu follows MaxSortIndex.
    f.grid.ColumnChoice = f.grid.GroupChoice = f.grid.PrintChoice = false;
    f.grid.SetMaxSortIndex(9);
    // With only the sort choice on, the top level is the list of criterion submenus: four with
    // MaxSortIndex 9, and with 2 the second entry is the second criterion.
    QCOMPARE(f.grid.Chooser().ChooserMenu().items.size(), 4);
    f.grid.SetMaxSortIndex(2);
    QCOMPARE(f.grid.Chooser().ChooserMenu().items.at(1).text, QStringLiteral("Deuxième critère"));
    QCOMPARE(f.grid.Chooser().ChooserHint(), QStringLiteral("Choix des critères de tri"));
    f.grid.ColumnChoice = true;
    // The hints of the enabled choices are joined with \r\n.
    QCOMPARE(f.grid.Chooser().ChooserHint(),
             QStringLiteral("Choix des colonnes à afficher\r\nChoix des critères de tri"));
    QVERIFY(f.grid.Chooser().ChooserAvailable());
    // Without CustomMode no chooser is offered, whatever choices are switched on.
    f.grid.CustomMode = false;
    QVERIFY(!f.grid.Chooser().ChooserAvailable());
}

void TestGrid::chooserApply()
{
    Fixture f;
    f.add(QStringLiteral("B"), QStringLiteral("1"));
    f.add(QStringLiteral("A"), QStringLiteral("2"));
    f.attach();
    // Counts the rebuilds that the accepted sort choice causes.
    QSignalSpy rebuilt(&f.grid, &TGrid::pictureRefresh);
    TGridMenuItem choice;
    choice.command = TGridMenuItem::SortOn;
    // criterion 1 is the first criterion, as Titre later takes Sort 1 from it.
    choice.criterion = 1;
    choice.dataIndex = Title + 1;
    // Titre is the second criterion: refused.
    f.grid.Chooser().ApplyChoice(choice);
    QCOMPARE(f.grid.ColumnByDataIndex(Author + 1)->Sort, 1);
    // Once Titre no longer holds criterion 2 it can take the first criterion, and Auteur's
    // criterion drops to 0.
    f.grid.ColumnByDataIndex(Title + 1)->Sort = 0;
    f.grid.Chooser().ApplyChoice(choice);
    QCOMPARE(f.grid.ColumnByDataIndex(Author + 1)->Sort, 0);
    QCOMPARE(f.grid.ColumnByDataIndex(Title + 1)->Sort, 1);
    // Sorted by title, B/1 comes first.
    QCOMPARE(f.grid.RecordAt(1)->Values.text(Title), QStringLiteral("1"));
    QCOMPARE(rebuilt.count(), 1);

    choice.command = TGridMenuItem::GroupOn;
    choice.dataIndex = Author + 1;
    f.grid.Chooser().ApplyChoice(choice);
    QVERIFY(f.grid.IsGrouped());
    QCOMPARE(f.grid.GroupColumn()->Name, QStringLiteral("Auteur"));
    // The group column cannot be hidden; hiding the other leaves the group
    // captions a column of their own.
    choice.command = TGridMenuItem::ToggleVisible;
    // Hiding the group column is ignored.
    f.grid.Chooser().ApplyChoice(choice);
    QVERIFY(f.grid.ColumnByDataIndex(Author + 1)->Visible);
    choice.dataIndex = Title + 1;
    f.grid.Chooser().ApplyChoice(choice);
    // With the title hidden there are two grid columns: the group column and one for the captions,
    // "A (1)" on row 1.
    QCOMPARE(f.grid.GridColumnCount(), 2);
    QCOMPARE(f.grid.DisplayText(1, 1), QStringLiteral("A (1)"));
    choice.command = TGridMenuItem::NoGroup;
    f.grid.Chooser().ApplyChoice(choice);
    QVERIFY(!f.grid.IsGrouped());
    // Leaving grouping also clears the column's Grouped flag.
    QVERIFY(!f.grid.ColumnByDataIndex(Author + 1)->Grouped);
}

void TestGrid::settingsRoundTrip()
{
    // Receives every key and value written by SaveSettings and serves them back to LoadSettings.
    QMap<QString, QString> ini;
    {
        Fixture f;
        f.attach();
        f.grid.ColumnByDataIndex(Volume + 1)->Width = 77;
        f.grid.ColumnByDataIndex(Comment + 1)->Printable = true;
        f.grid.CustomPrint = true;
        f.groupOn(Author);
        // The fixture is destroyed at the end of this block, so the load below works on a new
        // grid.
        f.grid.LayoutSettings().SaveSettings([&](const QString &key, const QString &value) { ini[key] = value; });
    }
    QCOMPARE(ini.value(QStringLiteral("Books3Width")), QStringLiteral("77"));
    QCOMPARE(ini.value(QStringLiteral("Books1Grouped")), QStringLiteral("1"));
    QCOMPARE(ini.value(QStringLiteral("Books2Sort")), QStringLiteral("2"));
    QCOMPARE(ini.value(QStringLiteral("BooksCustomPrint")), QStringLiteral("1"));
    // Six values for each of the five columns, plus CustomPrint.
    QCOMPARE(ini.size(), 5 * 6 + 1);

    // Changed and invalid entries check how loading treats them.
    ini[QStringLiteral("Books2Sort")] = QStringLiteral("3");
    ini[QStringLiteral("Books5Sort")] = QStringLiteral("2");
    ini[QStringLiteral("Books4Order")] = QStringLiteral("junk");
    Fixture g;
    // A fixed key on Title must survive the load.
    g.grid.ColumnByDataIndex(Title + 1)->Sort = TGridColumn::FixedSortBase;
    g.attach();
    // A missing key returns nullopt, leaving the value the fixture set.
    g.grid.LayoutSettings().LoadSettings([&](const QString &key) -> std::optional<QString> {
        if (!ini.contains(key))
            return std::nullopt;
        return ini.value(key);
    });
    QCOMPARE(g.grid.ColumnByDataIndex(Volume + 1)->Width, 77);
    QCOMPARE(g.grid.ColumnByDataIndex(Title + 1)->Sort, TGridColumn::FixedSortBase); // stored key ignored
    // Books5Sort belongs to Read, data index 5.
    QCOMPARE(g.grid.ColumnByDataIndex(Read + 1)->Sort, 2);
    // "junk" is not a number, so Commentaire keeps Order 4.
    QCOMPARE(g.grid.ColumnByDataIndex(Comment + 1)->Order, 4);
    QVERIFY(g.grid.ColumnByDataIndex(Comment + 1)->Printable);
    QVERIFY(g.grid.CustomPrint);
    QVERIFY(g.grid.IsGrouped());
    QCOMPARE(g.grid.GroupColumn()->DataIndex, Author + 1);
}

void TestGrid::columnSets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("sorted");
    QTest::addColumn<bool>("print");

    // For each kind: settings prefix, column count, visible names in position order, default sort
    // order, and whether the print choice is offered.
    QTest::newRow("books") << int(TGridKind::Books) << QStringLiteral("Books") << 45
                           << strings({"Auteur", "Titre"}) << strings({"Auteur", "Titre", "Tome"}) << true;
    QTest::newRow("author books") << int(TGridKind::AuthorBooks) << QStringLiteral("AuthorBooks") << 45
                                  << strings({"Titre", "Collection", "Cycle", "Tome"}) << strings({"Titre", "Tome"})
                                  << false;
    QTest::newRow("search") << int(TGridKind::BooksSearch) << QStringLiteral("BooksSearch") << 45
                            << strings({"Auteur", "Titre"}) << strings({"Auteur", "Titre", "Tome"}) << true;
    QTest::newRow("authors") << int(TGridKind::Authors) << QStringLiteral("Authors") << 13 << strings({"Auteur"})
                             << strings({"Auteur"}) << true;
    QTest::newRow("loans") << int(TGridKind::Loans) << QStringLiteral("Loans") << 11
                           << strings({"Auteur", "Titre", "Emprunteur", "Date de prêt"}) << strings({"Auteur", "Titre"})
                           << true;
    QTest::newRow("borrower loans") << int(TGridKind::BorrowerLoans) << QStringLiteral("BorrowerLoans") << 11
                                    << strings({"Auteur", "Titre", "Date de prêt"}) << strings({"Auteur", "Titre"})
                                    << false;
    QTest::newRow("borrowers") << int(TGridKind::Borrowers) << QStringLiteral("Borrowers") << 10
                               << strings({"Emprunteur"}) << strings({"Emprunteur"}) << true;
}

void TestGrid::columnSets()
{
    QFETCH(int, kind);
    QFETCH(QString, prefix);
    QFETCH(int, count);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, sorted);
    QFETCH(bool, print);
    const auto k = TGridKind(kind);
    TConfiguration config;
    // Label given to the column at data index 26, checked below as "Lu".
    config.Database.FlagLabels[2] = QStringLiteral("Lu");
    TGrid grid(TGridColumnSets::ObjectName(k));
    TGridColumnSets::DefineColumns(grid, k, config);
    QCOMPARE(grid.SettingsPrefix(), prefix);
    QCOMPARE(grid.ColumnCount(), count);
    QCOMPARE(grid.PrintChoice, print);
    QStringList shown;
    // Collects the names of the visible columns by position.
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        if (grid.ColumnByPosition(i)->Visible)
            shown << grid.ColumnByPosition(i)->Name;
    }
    QCOMPARE(shown, visible);

    TGridColumnSets::ApplyDefaultSorts(grid, k);
    // order[n - 1] receives the name of the column with Sort n.
    QStringList order(sorted.size());
    for (int i = 0; i < grid.ColumnCount(); ++i) {
        const TGridColumn *column = grid.ColumnByPosition(i);
        if (column->Sort > 0)
            order[column->Sort - 1] = column->Name;
    }
    QCOMPARE(order, sorted);
    // Only to a grid without any sort.
    for (int i = 0; i < grid.ColumnCount(); ++i)
        grid.ColumnByPosition(i)->Sort = 0;
    // When any criterion already exists, ApplyDefaultSorts leaves the grid alone.
    grid.ColumnByPosition(grid.ColumnCount() - 1)->Sort = 1;
    TGridColumnSets::ApplyDefaultSorts(grid, k);
    QCOMPARE(grid.ColumnByPosition(0)->Sort, 0);

    // The three kinds with 45 columns share these columns.
    if (count == 45) {
        const TGridColumn *series = grid.ColumnByDataIndex(17);
        QCOMPARE(series->Name, QStringLiteral("Cycle + Tome"));
        QCOMPARE(series->Caption, QStringLiteral("Cycle"));
        // Only Books compares the series column as a series.
        QCOMPARE(series->CompareKind, k == TGridKind::Books ? ckSeries : ckText);
        QCOMPARE(grid.ColumnByDataIndex(16)->Name, QStringLiteral("Lieu d'édition"));
        QCOMPARE(grid.ColumnByDataIndex(26)->Name, QStringLiteral("Lu"));
        QCOMPARE(grid.ColumnByDataIndex(26)->CompareKind, ckYesNo);
        QVERIFY(grid.ColumnByDataIndex(29)->PictureColumn);
        config.Database.CustomFieldLabel = QStringLiteral("Imprimeur");
        // RenameColumns gives data index 16 the custom field's label, while 17 keeps "Cycle".
        TGridColumnSets::RenameColumns(grid, k, config);
        QCOMPARE(grid.ColumnByDataIndex(16)->Caption, QStringLiteral("Imprimeur"));
        QCOMPARE(grid.ColumnByDataIndex(17)->Caption, QStringLiteral("Cycle"));
    }
}

QTEST_GUILESS_MAIN(TestGrid)
#include "tst_grid.moc"
