/*
 * Lays out a grid's list report: which columns print, how wide they are, where they sit across one
 * or more horizontal pages, and how the visible rows are split into printed pages. layout() runs
 * the steps in a fixed order (band heights, rows, columns, measure, place, buildPageReports,
 * paginate), each reading what the previous one left in the members. Text sizes come from a
 * TReportMeasure, and the bands and lines from TReportOptions, which can be read from the
 * configuration. The cell, row-line and footer queries read these results afterwards.
 */
#include "TReportLayout.h"

#include "core/TConfiguration.h"
#include "grid/TGrid.h"
#include "grid/TGridColumn.h"
#include "grid/TGridRow.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

// Copies the print settings of the configuration one for one, unchanged.
TReportOptions TReportOptions::fromConfiguration(const TConfiguration &config)
{
    TReportOptions o;
    o.BandTitle = config.ImprTitre;
    o.BandColumnHeader = config.ImprEnTete;
    o.BandSummary = config.ImprNbLivres;
    o.BandFooter = config.ImprPiedPage;
    o.VerticalLines = config.PrintVerticalLines;
    o.HorizontalLines = config.PrintHorizontalLines;
    o.ExternalLines = config.PrintExternalLines;
    o.MultiPage = config.PrintMultiPage;
    o.ColumnSize = config.ColumnSize;
    return o;
}

TReportLayout::TReportLayout(const TGrid &grid, const TReportOptions &options, const TReportMeasure &measure)
    : m_grid(grid)
    , m_options(options)
    , m_measure(measure)
{
}

void TReportLayout::layout(int bandWidth, int pageHeight)
{
    m_bandWidth = bandWidth;
    m_pageHeight = pageHeight;
    m_textHeight = m_measure.textHeight();
    // Each band is the text height plus a fixed margin, or 0 when the band is off, so paginate can
    // add every height without testing the options again.
    m_titleHeight = m_options.BandTitle ? m_measure.titleTextHeight() + 30 : 0;
    m_headerHeight = m_options.BandColumnHeader ? m_textHeight + 6 : 0;
    m_detailHeight = m_textHeight + 6;
    m_summaryHeight = m_options.BandSummary ? m_textHeight + 35 : 0;
    m_footerHeight = m_options.BandFooter ? m_textHeight + 15 : 0;

    collectRows();
    m_columns.clear();
    int index = 0;
    // index counts every grid column, printed or not, so a Column's Index is its grid position,
    // not its place in m_columns.
    for (int i = 0; i < m_grid.ColumnCount(); ++i) {
        const TGridColumn *c = m_grid.ColumnByPosition(i);
        // With a custom print the Printable flag picks the columns, otherwise the Visible flag; an
        // unavailable column is never printed.
        const bool printed = c->Available && (m_grid.CustomPrint ? c->Printable : c->Visible);
        if (printed) {
            Column column;
            column.Source = c;
            column.Index = index;
            column.Caption = c->Caption;
            m_columns.push_back(column);
        }
        ++index;
    }
    // The order matters: place needs the widths, buildPageReports the horizontal page of each
    // column, and paginate the page reports.
    measure();
    place();
    buildPageReports();
    paginate();
}

void TReportLayout::collectRows()
{
    m_rows.clear();
    // Grouping plays no part: the records in the grid's order, hidden ones
    // left out.
    for (const TGridRow *row : m_grid.Records())
        if (row->Visible)
            m_rows.push_back(row);
}

void TReportLayout::measure()
{
    // Each text is measured once a column: the same author, genre or year on
    // many rows cannot widen it again, nor can an empty cell.
    QSet<QString> measured;
    for (Column &column : m_columns) {
        int width = m_measure.textWidth(column.Caption);
        measured.clear();
        for (const TGridRow *row : m_rows) {
            // Once the width reaches a positive column size, no later row can change the capped
            // result, so the scan stops early.
            if (m_options.ColumnSize > 0 && width >= m_options.ColumnSize)
                break;
            const QString text = m_grid.RecordText(row, column.Source);
            if (text.isEmpty())
                continue;
            const qsizetype before = measured.size();
            measured.insert(text);
            if (measured.size() != before)
                width = std::max(width, m_measure.textWidth(text));
        }
        // A positive ColumnSize caps the width; 0 or less leaves it as measured.
        if (m_options.ColumnSize > 0 && m_options.ColumnSize < width)
            width = m_options.ColumnSize;
        column.Width = width;
    }
}

namespace {
// Rounds a half-integer given as twice its value to the nearest integer,
// halves to even.
int roundHalfEven(int twice)
{
    // low is the floor of twice/2: 5 gives 2, and -3 gives -2.
    const int low = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
    if (twice - 2 * low == 0)
        return low;
    // An odd twice is a half: 5 (2.5) gives 2, 7 (3.5) gives 4, -3 (-1.5) gives -2.
    return (low % 2 == 0) ? low : low + 1;
}
} // namespace

void TReportLayout::place()
{
    m_horizontalPages = 1;
    m_placedColumnCount = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        Column &c = m_columns[i];
        // Columns follow each other 10 units apart; one that would overrun the band starts a new
        // horizontal page at 0, unless it already starts one.
        c.Left = i == 0 ? 0 : m_columns[i - 1].Left + m_columns[i - 1].Width + 10;
        if (c.Left + c.Width > m_bandWidth && c.Left > 0) {
            ++m_horizontalPages;
            c.Left = 0;
        }
        // A column wider than the whole band stays at the start of its page,
        // cut to the band.
        if (c.Left == 0 && c.Width > m_bandWidth)
            c.Width = std::max(0, m_bandWidth);
        c.PrintPage = m_horizontalPages;
        // Without MultiPage only the first horizontal page prints; columns past it are not placed,
        // which Incomplete reports.
        c.Placed = m_horizontalPages == 1 || m_options.MultiPage;
        if (c.Placed)
            ++m_placedColumnCount;
        c.DetailLeft = c.Left;
        c.DetailWidth = c.Width + 5;
        const int a = m_measure.textWidth(c.Caption);
        if (a < c.Width) {
            // A caption narrower than its column is centred: 2*Left + Width - a is twice the
            // centred left edge, e.g. Left 20, Width 60, a 25 gives 75, so 37.5, which rounds to
            // 38.
            c.HeaderLeft = roundHalfEven(2 * c.Left + c.Width - a);
            c.HeaderWidth = a + 5;
        } else {
            c.HeaderLeft = c.Left;
            c.HeaderWidth = c.Width + 5;
        }
        // The separator line sits 5 units left of the column, in the middle of the 10-unit gap.
        c.LineLeft = c.Left - 5;
    }
}

bool TReportLayout::Incomplete() const
{
    // True when fewer columns were placed than the grid's PrintColumnCount.
    return m_placedColumnCount < m_grid.PrintColumnCount();
}

bool TReportLayout::Empty() const
{
    return m_grid.PrintColumnCount() == 0;
}

void TReportLayout::buildPageReports()
{
    m_pageReports.clear();
    // Without MultiPage there is one page report, holding only the columns of the first horizontal
    // page.
    const int count = m_options.MultiPage ? m_horizontalPages : 1;
    const bool anyLine = m_options.VerticalLines || m_options.HorizontalLines || m_options.ExternalLines;
    for (int p = 1; p <= count; ++p) {
        PageReport r;
        r.PageIndex = p;
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const Column &c = m_columns[i];
            if (c.PrintPage != p)
                continue;
            r.Columns.push_back(int(i));
            r.Sum += c.Width + 10;
            // The line before a column at 0 counts as external; the lines before the other columns
            // count as vertical lines.
            if ((m_options.VerticalLines && c.Left != 0) || (m_options.ExternalLines && c.Left == 0))
                r.VerticalLines.push_back(c.LineLeft);
        }
        r.HeaderRule = m_options.BandColumnHeader && anyLine;
        r.HeaderTop = m_options.BandColumnHeader && m_options.ExternalLines;
        r.RightBorder = m_options.ExternalLines;
        // Sum adds each column's width and its 10-unit gap; the rule and the right border are
        // drawn from that total.
        r.RuleWidth = r.Sum + 8;
        r.RightBorderLeft = r.Sum + 4;
        // The title goes only on the first page report, and the summary only on the report whose
        // page is the last horizontal one.
        r.Title = m_options.BandTitle && p == 1;
        r.Summary = m_options.BandSummary && p == m_horizontalPages;
        m_pageReports.push_back(std::move(r));
    }
}

void TReportLayout::paginate()
{
    m_pages.clear();
    // With no visible row there is no page at all, not even for the title or the summary.
    if (m_rows.empty())
        return;
    // The footer's height is kept free at the bottom of every page.
    const int bottom = m_pageHeight - m_footerHeight;
    const int rowCount = int(m_rows.size());
    for (int report = 0; report < int(m_pageReports.size()); ++report) {
        const PageReport &r = m_pageReports[size_t(report)];
        int row = 0;
        bool firstPage = true;
        // Every page-report starts on a page of its own.
        while (true) {
            Page page;
            page.Number = int(m_pages.size()) + 1;
            page.Report = report;
            page.Title = firstPage && r.Title;
            page.ColumnHeader = m_options.BandColumnHeader;
            // The title takes room only on the report's first page; the header height is added on
            // every page, and it is 0 when that band is off.
            int y = (page.Title ? m_titleHeight : 0) + m_headerHeight;
            page.FirstRow = row;
            // At least one row on every page, however tall the bands.
            while (row < rowCount && (y + m_detailHeight <= bottom || page.RowCount == 0)) {
                y += m_detailHeight;
                ++row;
                ++page.RowCount;
            }
            firstPage = false;
            // The summary joins the page of the last rows when it fits there, or when the page
            // holds no row.
            if (row == rowCount && r.Summary && (y + m_summaryHeight <= bottom || page.RowCount == 0))
                page.Summary = true;
            m_pages.push_back(page);
            if (row < rowCount)
                continue;
            if (r.Summary && !page.Summary) {
                // The summary did not fit under the last row: a page of its
                // own, under the column headers.
                Page last;
                last.Number = int(m_pages.size()) + 1;
                last.Report = report;
                last.ColumnHeader = m_options.BandColumnHeader;
                last.FirstRow = rowCount;
                last.Summary = true;
                m_pages.push_back(last);
            }
            break;
        }
    }
}

QString TReportLayout::cellText(int row, int column) const
{
    // row indexes the visible rows and column the printed columns in m_columns, both from 0 and as
    // left by the last layout.
    return m_grid.RecordText(m_rows[size_t(row)], m_columns[size_t(column)].Source);
}

bool TReportLayout::rowLineShown(int row) const
{
    // Horizontal lines go under every row but the last; the last row gets the external line
    // instead.
    const bool last = row == int(m_rows.size()) - 1;
    return (m_options.HorizontalLines && !last) || (m_options.ExternalLines && last);
}

QString TReportLayout::footerText(int pageNumber) const
{
    // The total is TotalPages of the current layout.
    return footerText(pageNumber, TotalPages());
}

QString TReportLayout::footerText(int pageNumber, int totalPages)
{
    // Static, so a footer can be made for any total, e.g. "Page 3/7".
    return QCoreApplication::translate("TReportLayout", "Page %1/%2").arg(pageNumber).arg(totalPages);
}
