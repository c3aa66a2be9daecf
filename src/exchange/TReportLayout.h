#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class TConfiguration;
class TGrid;
class TGridColumn;
class TGridRow;

// What a list report prints and how it draws its lines (the IMPRESSION
// settings, copied when the configuration is applied).
struct TReportOptions
{
    bool BandTitle = true;
    bool BandColumnHeader = true;
    bool BandSummary = true;
    bool BandFooter = true;
    bool VerticalLines = true;
    bool HorizontalLines = true;
    bool ExternalLines = true;
    bool MultiPage = true;
    // Widest a column may be, in layout pixels; 0: no cap.
    int ColumnSize = 0;

    static TReportOptions fromConfiguration(const TConfiguration &config);
    bool operator==(const TReportOptions &) const = default;
};

// Text measures of the report's fonts, in layout pixels (1/96 inch). The
// printing side measures with the real fonts; tests with fixed widths.
class TReportMeasure
{
public:
    virtual ~TReportMeasure() = default;
    // Width of a text in the report font.
    virtual int textWidth(const QString &text) const = 0;
    // Height of "X" in the report font, and in the title font (bold, two
    // points larger).
    virtual int textHeight() const = 0;
    virtual int titleTextHeight() const = 0;
};

// The list report of a grid laid out without any widget: which columns print
// and where, how many horizontal pages they need, the bands' heights, the
// visible records in the grid's order, and how rows, title, summary and
// footers fall on the pages of the whole document.
//
// Units are layout pixels. Columns that do not fit across the band go to
// further horizontal pages; each horizontal page is one "page-report" that
// prints every row again (only in multi-page mode: otherwise the columns
// beyond the first page are left out and the report is Incomplete). A column
// wider than the whole band stays where it starts a page, cut to the band,
// so that no page is left without columns.
class TReportLayout
{
public:
    struct Column
    {
        const TGridColumn *Source = nullptr;
        // Position among all the grid's columns (0-based, in order).
        int Index = 0;
        QString Caption;
        int Width = 0;
        int Left = 0;
        // The horizontal page (1-based) the column prints on.
        int PrintPage = 1;
        bool Placed = false;
        int DetailLeft = 0;
        int DetailWidth = 0;
        int HeaderLeft = 0;
        int HeaderWidth = 0;
        // Where its vertical line stands in both bands.
        int LineLeft = 0;
    };

    // What page-report p (1-based) shows besides its rows.
    struct PageReport
    {
        int PageIndex = 1;
        // Indices into columns() of the columns printed here, in order.
        std::vector<int> Columns;
        // Left of each vertical line shown (column separators and the left
        // border).
        std::vector<int> VerticalLines;
        // Sum of width + 10 over the columns printed here.
        int Sum = 0;
        // The rule under the column headers, the top border over them and the
        // right border of both bands.
        bool HeaderRule = false;
        bool HeaderTop = false;
        bool RightBorder = false;
        int RuleLeft = -4;
        int RuleWidth = 0;
        int RightBorderLeft = 0;
        bool Title = false;
        bool Summary = false;
    };

    // One printed page of the whole document.
    struct Page
    {
        // 1-based number in the document.
        int Number = 1;
        // Index into pageReports().
        int Report = 0;
        bool Title = false;
        bool ColumnHeader = false;
        // Rows [FirstRow, FirstRow + RowCount) of rows().
        int FirstRow = 0;
        int RowCount = 0;
        bool Summary = false;
    };

    TReportLayout(const TGrid &grid, const TReportOptions &options, const TReportMeasure &measure);

    // Lays out for a band of bandWidth × pageHeight layout pixels (the page
    // inside its margins). Measures every printed column over the visible
    // records.
    void layout(int bandWidth, int pageHeight);

    // Nothing to print: no record, or no visible record.
    bool NothingToPrint() const { return m_rows.empty(); }

    const std::vector<Column> &columns() const { return m_columns; }
    const std::vector<PageReport> &pageReports() const { return m_pageReports; }
    const std::vector<Page> &pages() const { return m_pages; }
    // The visible records in the grid's order.
    const std::vector<const TGridRow *> &rows() const { return m_rows; }

    int HorizontalPages() const { return m_horizontalPages; }
    int PlacedColumnCount() const { return m_placedColumnCount; }
    // Some print columns were left out (without multi-page).
    bool Incomplete() const;
    // The grid has no print column ("Personnalisée" without a printable one).
    bool Empty() const;
    // Pages of the whole document.
    int TotalPages() const { return int(m_pages.size()); }

    int bandWidth() const { return m_bandWidth; }
    int pageHeight() const { return m_pageHeight; }
    int titleHeight() const { return m_titleHeight; }
    int headerHeight() const { return m_headerHeight; }
    int detailHeight() const { return m_detailHeight; }
    int summaryHeight() const { return m_summaryHeight; }
    int footerHeight() const { return m_footerHeight; }
    // Height of "X" in the report font.
    int textHeight() const { return m_textHeight; }

    // A row's text in a printed column.
    QString cellText(int row, int column) const;
    // The line under row `row`: between rows with horizontal lines, under
    // the last row with external lines.
    bool rowLineShown(int row) const;
    // "Page n/N" for a page of the document.
    QString footerText(int pageNumber) const;
    static QString footerText(int pageNumber, int totalPages);

    // Left of the summary label, and its top inside the summary band.
    static constexpr int SummaryLeft = 20;
    int summaryTop() const { return m_summaryHeight - m_textHeight - 5; }
    static constexpr int TitleTop = 15;
    static constexpr int FooterTop = 5;

private:
    void collectRows();
    void measure();
    void place();
    void buildPageReports();
    void paginate();

    const TGrid &m_grid;
    TReportOptions m_options;
    const TReportMeasure &m_measure;
    std::vector<Column> m_columns;
    std::vector<PageReport> m_pageReports;
    std::vector<Page> m_pages;
    std::vector<const TGridRow *> m_rows;
    int m_bandWidth = 0;
    int m_pageHeight = 0;
    int m_horizontalPages = 1;
    int m_placedColumnCount = 0;
    int m_textHeight = 0;
    int m_titleHeight = 0;
    int m_headerHeight = 0;
    int m_detailHeight = 0;
    int m_summaryHeight = 0;
    int m_footerHeight = 0;
};
