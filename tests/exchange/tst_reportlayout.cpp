/*
 * Checks how the report layout measures grid columns, places them across horizontal pages, draws
 * lines and splits rows into pages, and checks the French titles and summaries of list reports.
 * Each test builds a Grid of Row objects, attaches them and lays the grid out with FixedMeasure,
 * so every width and height can be worked out by hand. layout() must run before columns(), pages()
 * or any other result is read, and running it again rebuilds them. allOn() gives the base options
 * that each test then changes.
 */
#include "exchange/TListReportTexts.h"
#include "exchange/TReportLayout.h"
#include "grid/TGrid.h"
#include "grid/TGridRow.h"
#include "support/TTestText.h"

#include <QTest>

namespace {

// A grid row holding one string per column, set in list order; its hint is always empty.
class Row : public TGridRow
{
public:
    explicit Row(const QStringList &values)
        : TGridRow(int(values.size()))
    {
        for (int i = 0; i < values.size(); ++i)
            Values.set(i, values[i]);
    }
    QString GetHint() const override { return {}; }
};

// 10 pixels a character, 3 for a '|'; "X" 10 high, 14 in the title font.
class FixedMeasure : public TReportMeasure
{
public:
    // Counts per character, so "Auteur" gives 60, "|||" gives 9 and an empty string gives 0.
    int textWidth(const QString &text) const override
    {
        int width = 0;
        for (QChar c : text)
            width += c == u'|' ? 3 : 10;
        return width;
    }
    int textHeight() const override { return 10; }
    int titleTextHeight() const override { return 14; }
};

// A grid with one column per caption, all shown, its rows its own.
struct Grid
{
    explicit Grid(const QStringList &captions, TCompareKind kind = ckText)
    {
        for (const QString &caption : captions)
            grid.AddColumn(caption, kind, false, caption, true);
    }
    // Frees every row made by add(), since rows holds raw pointers.
    ~Grid() { qDeleteAll(rows); }
    Row *add(const QStringList &values)
    {
        auto *row = new Row(values);
        rows.append(row);
        return row;
    }
    // Hands the row list to the grid and refreshes it; tests call it after their add() calls,
    // before any layout.
    void attach()
    {
        QVERIFY(grid.SetRows(&rows));
        QVERIFY(grid.Refresh());
    }
    TGrid grid{QStringLiteral("grdBooks")};
    TGridRowList rows;
};

// Twelve columns "Colonne01".."Colonne12" (90 wide), values ten characters
// (100 wide); four fit across a band of 500.
void fillTwelveColumns(Grid &g, int rowCount)
{
    QStringList captions;
    for (int i = 1; i <= 12; ++i)
        captions << QStringLiteral("Colonne%1").arg(i, 2, 10, QLatin1Char('0'));
    // Removes any columns the constructor made, so the twelve are the only ones.
    g.grid.ClearColumns();
    for (const QString &caption : captions)
        g.grid.AddColumn(caption, ckText, false, caption, true);
    for (int r = 0; r < rowCount; ++r)
        g.add(QStringList(12, QStringLiteral("%1").arg(r, 10, 10, QLatin1Char('0'))));
    g.attach();
}

// Base options: horizontal lines, external lines and multi-page off; everything else keeps the
// defaults of TReportOptions.
TReportOptions allOn()
{
    TReportOptions o;
    o.HorizontalLines = false;
    o.ExternalLines = false;
    o.MultiPage = false;
    return o;
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measuresAndPlacesColumns();
    void centresCaptionsHalvesToEven();
    void columnSizeCaps_data();
    void columnSizeCaps();
    void twelveColumns_data();
    void twelveColumns();
    void widerThanBandStaysCut();
    void linesOfAPage_data();
    void linesOfAPage();
    void filteredGridAndYesNo();
    void paginatesWithSummaryAndFooter_data();
    void paginatesWithSummaryAndFooter();
    void customPrintWithoutColumnIsEmpty();
    void nothingToPrintWithoutVisibleRecord();
    void titlesAndSummaries();
};

void TestReportLayout::measuresAndPlacesColumns()
{
    Grid g({QStringLiteral("Auteur"), QStringLiteral("Titre"), QStringLiteral("Tome")});
    g.grid.ColumnByDataIndex(3)->Visible = false; // not printed "as the grid"
    g.add({QStringLiteral("Hugo"), s("Les Misérables"), QStringLiteral("1")});
    g.add({QStringLiteral("Zola"), QStringLiteral("Germinal"), QStringLiteral("2")});
    g.attach();
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 1000);

    // Only the two visible columns are laid out, since Tome is hidden.
    QCOMPARE(int(layout.columns().size()), 2);
    const auto &author = layout.columns()[0];
    const auto &title = layout.columns()[1];
    // Caption wider than the values: the caption gives the width.
    QCOMPARE(author.Width, 60);
    QCOMPARE(author.Left, 0);
    QCOMPARE(author.HeaderLeft, 0);
    // HeaderWidth and DetailWidth are 5 more than the measured width: "Auteur" at 60 gives 65.
    QCOMPARE(author.HeaderWidth, 65);
    QCOMPARE(author.DetailWidth, 65);
    // "Les Misérables" is 140 wide; 10 pixels after the previous column.
    QCOMPARE(title.Width, 140);
    QCOMPARE(title.Left, 70);
    QCOMPARE(title.Index, 1);
    // Caption "Titre" is 50, centred in the 140 column: 70 + 45 = 115.
    QCOMPARE(title.HeaderLeft, 70 + (140 - 50) / 2);
    QCOMPARE(title.HeaderWidth, 55);
    // LineLeft sits halfway into the 10-pixel gap before the column: 70 - 5 = 65.
    QCOMPARE(title.LineLeft, 65);
    QCOMPARE(layout.HorizontalPages(), 1);
    QCOMPARE(layout.PlacedColumnCount(), 2);
    QVERIFY(!layout.Incomplete());
    QVERIFY(!layout.Empty());
    QCOMPARE(layout.cellText(0, 1), s("Les Misérables"));

    // "Personnalisée": the printable columns, visible or not; Index is the
    // position among all columns.
    g.grid.CustomPrint = true;
    g.grid.ColumnByDataIndex(3)->Printable = true;
    // Laying out again rebuilds the columns from the grid's current settings.
    layout.layout(700, 1000);
    QCOMPARE(int(layout.columns().size()), 1);
    QCOMPARE(layout.columns()[0].Index, 2);
    // Width 40 comes from the caption "Tome"; the values "1" and "2" are only 10.
    QCOMPARE(layout.columns()[0].Width, 40);
}

void TestReportLayout::centresCaptionsHalvesToEven()
{
    // Column 1: caption "|" (3), value "xxxx" (40): 0 + 37/2 = 18.5 -> 18.
    // Column 2 at 50: caption "|", value "xx" (20): 50 + 8.5 -> 58.
    // Column 3 at 80: caption "|||" (9), value "xx": 80 + 5.5 -> 86.
    Grid g({QStringLiteral("|"), QStringLiteral("|"), QStringLiteral("|||")});
    g.add({QStringLiteral("xxxx"), QStringLiteral("xx"), QStringLiteral("xx")});
    g.attach();
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 1000);
    QCOMPARE(layout.columns()[0].HeaderLeft, 18);
    QCOMPARE(layout.columns()[1].Left, 50);
    QCOMPARE(layout.columns()[1].HeaderLeft, 58);
    QCOMPARE(layout.columns()[2].Left, 80);
    QCOMPARE(layout.columns()[2].HeaderLeft, 86);
    // HeaderWidth is the caption plus 5: 9 + 5.
    QCOMPARE(layout.columns()[2].HeaderWidth, 14);
}

void TestReportLayout::columnSizeCaps_data()
{
    QTest::addColumn<int>("columnSize");
    QTest::addColumn<int>("expected");
    // A size of 0 means no cap, so 40 characters give 400.
    QTest::newRow("no cap") << 0 << 400;
    QTest::newRow("cap 100") << 100 << 100;
    QTest::newRow("cap wider than the text") << 500 << 400;
}

void TestReportLayout::columnSizeCaps()
{
    QFETCH(int, columnSize);
    QFETCH(int, expected);
    Grid g({QStringLiteral("Titre")});
    g.add({QString(40, u'x')});
    g.attach();
    FixedMeasure m;
    TReportOptions o = allOn();
    o.ColumnSize = columnSize;
    TReportLayout layout(g.grid, o, m);
    layout.layout(700, 1000);
    QCOMPARE(layout.columns()[0].Width, expected);
    // DetailWidth stays 5 over the capped width: 105 for cap 100.
    QCOMPARE(layout.columns()[0].DetailWidth, expected + 5);
    // The text itself is whole: the label's width cuts it.
    QCOMPARE(layout.cellText(0, 0).size(), 40);
}

void TestReportLayout::twelveColumns_data()
{
    QTest::addColumn<bool>("multiPage");
    QTest::addColumn<int>("placed");
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<int>("pageReports");
    QTest::addColumn<int>("totalPages");
    // Columns are 100 wide at steps of 110: the fifth would end at 540, past 500, so there are
    // three horizontal pages of four. Without multi-page only page 1's four columns are placed and
    // two vertical pages print; with it each of the three page-reports takes two.
    QTest::newRow("without multi-page") << false << 4 << true << 1 << 2;
    QTest::newRow("multi-page") << true << 12 << false << 3 << 6;
}

void TestReportLayout::twelveColumns()
{
    QFETCH(bool, multiPage);
    QFETCH(int, placed);
    QFETCH(bool, incomplete);
    QFETCH(int, pageReports);
    QFETCH(int, totalPages);
    Grid g({});
    // 30 rows of 16: page 1 holds title (44), header (16) and 58 rows in 1000
    // - 25 of footer: 57 rows; here 70 rows make two pages per page-report.
    fillTwelveColumns(g, 70);
    FixedMeasure m;
    TReportOptions o = allOn();
    o.MultiPage = multiPage;
    TReportLayout layout(g.grid, o, m);
    layout.layout(500, 1000);

    QCOMPARE(layout.HorizontalPages(), 3);
    QCOMPARE(layout.PlacedColumnCount(), placed);
    QCOMPARE(layout.Incomplete(), incomplete);
    QCOMPARE(int(layout.pageReports().size()), pageReports);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(layout.columns()[size_t(i)].PrintPage, i / 4 + 1);
        // Each horizontal page restarts at 0: column 5 (i = 4) is on page 2 at 0.
        QCOMPARE(layout.columns()[size_t(i)].Left, (i % 4) * 110);
    }
    QCOMPARE(int(layout.pageReports()[0].Columns.size()), 4);

    const auto &pages = layout.pages();
    QCOMPARE(layout.TotalPages(), totalPages);
    int titles = 0;
    int summaries = 0;
    // Page numbers run on without a break across page-reports.
    for (size_t i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages[i].Number, int(i) + 1);
        titles += pages[i].Title;
        summaries += pages[i].Summary;
    }
    // The title on the first page only; the summary after the last
    // horizontal page, so never when columns were left out.
    QCOMPARE(titles, 1);
    QVERIFY(pages.front().Title);
    QCOMPARE(summaries, multiPage ? 1 : 0);
    if (multiPage) {
        QVERIFY(pages.back().Summary);
        QCOMPARE(pages.back().Report, 2);
        // Each page-report prints every row, starting on a page of its own.
        for (int r = 0; r < 3; ++r) {
            int rows = 0;
            for (const auto &page : pages)
                if (page.Report == r)
                    rows += page.RowCount;
            QCOMPARE(rows, 70);
        }
        // Report 0 takes pages 0 and 1 (57 + 13 rows), so index 2 starts report 1 back at row 0.
        QCOMPARE(pages[2].FirstRow, 0);
    }
    // The footer counts all pages: "Page 6/6" with multi-page, "Page 2/2" without.
    QCOMPARE(layout.footerText(pages.back().Number), QStringLiteral("Page %1/%1").arg(totalPages));
}

void TestReportLayout::widerThanBandStaysCut()
{
    Grid g({QStringLiteral("Court"), QStringLiteral("Long")});
    // "Court" is 50 and fits, while 80 characters give 800, wider than the band of 500.
    g.add({QStringLiteral("a"), QString(80, u'x')});
    g.attach();
    FixedMeasure m;
    for (const bool multiPage : {false, true}) {
        TReportOptions o = allOn();
        o.MultiPage = multiPage;
        {
            // First column too wide: it stays on page 1, cut to the band.
            Grid alone({QStringLiteral("Long")});
            alone.add({QString(80, u'x')});
            alone.attach();
            TReportLayout layout(alone.grid, o, m);
            layout.layout(500, 1000);
            QCOMPARE(layout.HorizontalPages(), 1);
            // The 800 measured is cut to the band width of 500.
            QCOMPARE(layout.columns()[0].Width, 500);
            QCOMPARE(layout.PlacedColumnCount(), 1);
            QVERIFY(!layout.Incomplete());
        }
        // Second column too wide: it starts page 2, cut to the band there.
        TReportLayout layout(g.grid, o, m);
        layout.layout(500, 1000);
        QCOMPARE(layout.HorizontalPages(), 2);
        QCOMPARE(layout.columns()[1].PrintPage, 2);
        QCOMPARE(layout.columns()[1].Left, 0);
        QCOMPARE(layout.columns()[1].Width, 500);
        // Only multi-page prints page 2, so without it the moved column leaves the report
        // incomplete.
        QCOMPARE(layout.Incomplete(), !multiPage);
    }
}

void TestReportLayout::linesOfAPage_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QList<int>>("lines");     // vertical lines on page 1
    QTest::addColumn<bool>("headerRule");
    QTest::addColumn<bool>("border");          // top and right borders
    QTest::addColumn<QList<bool>>("rowLines"); // under rows 0, 1, 2
    // Columns sit at 0, 70 and 160; vertical lines fall 5 before the second and third, and
    // external lines add one 5 before the first. The header rule shows whenever any line option is
    // on.
    QTest::newRow("vertical only") << true << false << false << QList<int>{65, 155} << true << false
                                   << QList<bool>{false, false, false};
    // External lines alone draw only under the last row; horizontal lines alone draw under every
    // row but the last.
    QTest::newRow("external only") << false << false << true << QList<int>{-5} << true << true
                                   << QList<bool>{false, false, true};
    QTest::newRow("all") << true << true << true << QList<int>{-5, 65, 155} << true << true
                         << QList<bool>{true, true, true};
    QTest::newRow("horizontal only") << false << true << false << QList<int>{} << true << false
                                     << QList<bool>{true, true, false};
    QTest::newRow("none") << false << false << false << QList<int>{} << false << false
                          << QList<bool>{false, false, false};
}

void TestReportLayout::linesOfAPage()
{
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    QFETCH(bool, external);
    QFETCH(QList<int>, lines);
    QFETCH(bool, headerRule);
    QFETCH(bool, border);
    QFETCH(QList<bool>, rowLines);
    Grid g({QStringLiteral("Auteur"), QStringLiteral("Titre"), QStringLiteral("Tome")});
    for (int i = 0; i < 3; ++i)
        g.add({QStringLiteral("Hugo"), QStringLiteral("Germinal"), QStringLiteral("1")});
    g.attach();
    FixedMeasure m;
    TReportOptions o = allOn();
    o.VerticalLines = vertical;
    o.HorizontalLines = horizontal;
    o.ExternalLines = external;
    TReportLayout layout(g.grid, o, m);
    layout.layout(700, 1000);
    const auto &page = layout.pageReports()[0];
    // VerticalLines is copied into a QList so it compares with the expected list.
    QCOMPARE(QList<int>(page.VerticalLines.begin(), page.VerticalLines.end()), lines);
    QCOMPARE(page.HeaderRule, headerRule);
    QCOMPARE(page.HeaderTop, border);
    QCOMPARE(page.RightBorder, border);
    // Widths 60, 80, 40: sum of width + 10.
    QCOMPARE(page.Sum, 210);
    QCOMPARE(page.RuleWidth, 218);
    QCOMPARE(page.RightBorderLeft, 214);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(layout.rowLineShown(row), rowLines[row]);
}

void TestReportLayout::filteredGridAndYesNo()
{
    Grid g({QStringLiteral("Lu")}, ckYesNo);
    g.add({QStringLiteral("1")});
    g.add({QStringLiteral("0")});
    // Measured, this value would make the column 130 wide.
    g.add({QStringLiteral("1234567890123")})->Visible = false; // hidden: not measured
    g.attach();
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 1000);
    // Only visible rows are laid out.
    QCOMPARE(int(layout.rows().size()), 2);
    // Records of equal keys come in the grid's order (by address): each row
    // is checked against its own value.
    for (int row = 0; row < 2; ++row) {
        const bool yes = layout.rows()[size_t(row)]->Values.value(0) == u"1";
        QCOMPARE(layout.cellText(row, 0), yes ? QStringLiteral("Oui") : QStringLiteral("Non"));
    }
    QVERIFY(layout.cellText(0, 0) != layout.cellText(1, 0));
    // Yes/No cells print "Oui" or "Non", 30 wide, which beats the caption "Lu" at 20.
    QCOMPARE(layout.columns()[0].Width, 30);
}

void TestReportLayout::paginatesWithSummaryAndFooter_data()
{
    // Bands with the fixed measure: title 44, header 16, detail 16, summary
    // 45, footer 25. Page height 200: 175 above the footer.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<QList<bool>>("summaryOnPage");
    // First page: 44 + 16 + 7 * 16 = 172; next pages: 16 + 9 * 16 = 160.
    QTest::newRow("one page with room for the summary") << 3 << QList<int>{3} << QList<bool>{true};
    // Seven rows fill page 1 to 172; 45 more would pass 175, so page 2 holds the summary and no
    // rows.
    QTest::newRow("summary pushed to a page of its own") << 7 << QList<int>{7, 0} << QList<bool>{false, true};
    // After 7 on page 1, page 2 fits 9 (160; 10 would make 176), and the last 4 take 16 + 64 + 45
    // = 125.
    QTest::newRow("three pages") << 20 << QList<int>{7, 9, 4} << QList<bool>{false, false, true};
}

void TestReportLayout::paginatesWithSummaryAndFooter()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(QList<bool>, summaryOnPage);
    Grid g({QStringLiteral("Titre")});
    for (int i = 0; i < rows; ++i)
        g.add({QStringLiteral("Livre %1").arg(i)});
    g.attach();
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 200);
    QCOMPARE(layout.titleHeight(), 44);
    QCOMPARE(layout.summaryHeight(), 45);
    QCOMPARE(layout.summaryTop(), 30);
    QCOMPARE(layout.TotalPages(), int(rowsPerPage.size()));
    int first = 0;
    for (int i = 0; i < layout.TotalPages(); ++i) {
        const auto &page = layout.pages()[size_t(i)];
        QCOMPARE(page.RowCount, rowsPerPage[i]);
        QCOMPARE(page.FirstRow, first);
        QCOMPARE(page.Summary, summaryOnPage[i]);
        QCOMPARE(page.Title, i == 0);
        // Every page repeats the column header, the summary-only page too.
        QVERIFY(page.ColumnHeader);
        first += page.RowCount;
    }
    const int last = layout.TotalPages();
    QCOMPARE(layout.footerText(last), QStringLiteral("Page %1/%1").arg(last));

    // Without summary, footer and title the bands take no room.
    TReportOptions bare = allOn();
    bare.BandSummary = false;
    bare.BandFooter = false;
    bare.BandTitle = false;
    bare.BandColumnHeader = false;
    TReportLayout plain(g.grid, bare, m);
    plain.layout(700, 200);
    // With no bands each page holds 12 rows of 16 in 200 (13 would make 208): 20 rows give 2
    // pages.
    QCOMPARE(plain.TotalPages(), (rows + 11) / 12);
    for (const auto &page : plain.pages())
        QVERIFY(!page.Summary && !page.Title && !page.ColumnHeader);
}

void TestReportLayout::customPrintWithoutColumnIsEmpty()
{
    Grid g({QStringLiteral("Titre")});
    g.add({QStringLiteral("Germinal")});
    g.attach();
    g.grid.CustomPrint = true;
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 1000);
    // A custom print with no printable column gives an empty layout, but not an incomplete one.
    QVERIFY(layout.Empty());
    QVERIFY(!layout.Incomplete());
    QVERIFY(layout.columns().empty());
    // The report is still produced.
    QCOMPARE(layout.TotalPages(), 1);
}

void TestReportLayout::nothingToPrintWithoutVisibleRecord()
{
    Grid g({QStringLiteral("Titre")});
    g.add({QStringLiteral("Germinal")})->Visible = false;
    g.attach();
    FixedMeasure m;
    TReportLayout layout(g.grid, allOn(), m);
    layout.layout(700, 1000);
    // With no visible record no page is made at all, unlike an empty layout that still has one.
    QVERIFY(layout.NothingToPrint());
    QCOMPARE(layout.TotalPages(), 0);
}

void TestReportLayout::titlesAndSummaries()
{
    // An empty house name gives the bare title; a name is put before it with " - ".
    QCOMPARE(TListReportTexts::title(TListReport::Books, QString()), QStringLiteral("Liste des livres"));
    QCOMPARE(TListReportTexts::title(TListReport::Loans, QStringLiteral("Maison")), s("Maison - Liste des prêts"));
    // Only the selection summary shows count/total; the other summaries leave out the second
    // number.
    QCOMPARE(TListReportTexts::summary(TListReport::Books, 12, 40), QStringLiteral("Nombre de livres = 12"));
    QCOMPARE(TListReportTexts::summary(TListReport::BookSelection, 3, 40),
             s("Nombre de livres sélectionnés = 3/40"));
    QCOMPARE(TListReportTexts::summary(TListReport::Borrowers, 2, 0), QStringLiteral("Nombre d'emprunteurs = 2"));
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
