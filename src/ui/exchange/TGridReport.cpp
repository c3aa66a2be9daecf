/*
 * Prints or previews a grid as a table report. Execute either prints straight away or shows the
 * preview callback, and prints again if printing was asked from the preview. layout builds a
 * TReportLayout for a page area and records what it was built from. laidOutFor lets callers reuse
 * that layout while the grid, options, font and area stay the same. paintPage draws one laid-out
 * page band by band: title, column headers, detail rows, summary and footer, with lines drawn
 * around them.
 */
#include "TGridReport.h"

#include "TReportFontMeasure.h"
#include "core/TConfiguration.h"
#include "grid/TGrid.h"

#include <QPainter>
#include <QPrinter>

TGridReport::TGridReport() = default;
TGridReport::~TGridReport() = default;

void TGridReport::applyConfiguration(const TConfiguration &config)
{
    Options = TReportOptions::fromConfiguration(config);
    Preview = config.PrintPreview;
    Portrait = config.ImpressionPortrait;
    FontName = config.PrintFontName;
    FontSize = config.PrintFontSize;
}

QPrinter &TGridReport::printer()
{
    // A printer set from outside always wins. Otherwise a high-resolution printer is created on
    // first use and kept.
    if (m_printer)
        return *m_printer;
    if (!m_ownPrinter)
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_ownPrinter;
}

bool TGridReport::Execute(bool printNow)
{
    // Returns false with no grid, with no records, or when every record is hidden.
    if (!Grid || Grid->RecordCount() == 0 || Grid->VisibleRecordCount() == 0)
        return false;
    PrintRequested = false;
    // Prints directly when there is no preview setting, when printing now, or when no preview
    // callback is set.
    if (!Preview || printNow || !ReportPreview)
        return print(printer());
    PrintRequested = ReportPreview(*this);
    // The nested call prints. It clears PrintRequested again when it starts, so the flag is true
    // only until then.
    if (PrintRequested)
        return Execute(true);
    // Closing the preview without printing still counts as success.
    return true;
}

QPageLayout::Orientation TGridReport::orientation() const
{
    return Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

TGridReport::Made TGridReport::made() const
{
    // The area is left empty here. Callers fill it in with the size they laid out for, or the size
    // they are checking against.
    return Made{Grid, QSize(), Options, FontName, FontSize};
}

void TGridReport::layout(const QSizeF &area)
{
    // The font measure is rebuilt each time. The old layout and its record are cleared first, so
    // that without a grid laidOutFor returns false.
    m_measure = std::make_unique<TReportFontMeasure>(FontName, FontSize);
    m_layout.reset();
    m_made = Made();
    if (!Grid)
        return;
    m_layout = std::make_unique<TReportLayout>(*Grid, Options, *m_measure);
    // The area is cut to whole units, so 793.7 becomes 793. laidOutFor compares the same cut
    // values.
    m_layout->layout(int(area.width()), int(area.height()));
    m_made = made();
    m_made.area = QSize(int(area.width()), int(area.height()));
}

bool TGridReport::laidOutFor(const QSizeF &area) const
{
    if (!m_layout)
        return false;
    Made now = made();
    now.area = QSize(int(area.width()), int(area.height()));
    return now == m_made;
}

void TGridReport::forgetLayout()
{
    // The font measure is kept, and the next layout rebuilds it anyway.
    m_layout.reset();
    m_made = Made();
}

int TGridReport::pageCount() const
{
    return m_layout ? m_layout->TotalPages() : 0;
}

namespace {
// The engine's line shapes are 2 pixels wide with a 1-pixel line in their
// middle.
void vertical(QPainter &p, double left, double top, double height)
{
    p.drawLine(QPointF(left + 1, top), QPointF(left + 1, top + height));
}
void horizontal(QPainter &p, double left, double top, double width)
{
    p.drawLine(QPointF(left, top + 1), QPointF(left + width, top + 1));
}
} // namespace

void TGridReport::paintPage(QPainter &painter, int index) const
{
    // An index outside the laid-out pages draws nothing.
    if (!m_layout || index < 0 || index >= m_layout->TotalPages())
        return;
    const TReportLayout &l = *m_layout;
    const TReportLayout::Page &page = l.pages()[size_t(index)];
    const TReportLayout::PageReport &report = l.pageReports()[size_t(page.Report)];
    const int h = l.textHeight();
    painter.setPen(QPen(Qt::black, 1));
    // y moves down by the height of each band as it is drawn, so every band starts where the
    // previous one ended.
    double y = 0;

    if (page.Title) {
        painter.setFont(m_measure->titleFont());
        painter.drawText(QRectF(0, y + TReportLayout::TitleTop, l.bandWidth(), l.titleHeight()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, Title);
        y += l.titleHeight();
    }

    // The vertical lines and the right border of a band.
    auto bandLines = [&](double top, double height) {
        for (const int left : report.VerticalLines)
            vertical(painter, left, top - 4, height + 4);
        if (report.RightBorder)
            vertical(painter, report.RightBorderLeft, top - 4, height + 4);
    };
    auto label = [&](const QString &text, double left, double top, double width) {
        painter.save();
        const QRectF box(left, top, width, h + 2);
        // Clipping to the column box stops long text spilling into the next column. save and
        // restore keep the clip from lasting beyond the label.
        painter.setClipRect(box);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter.restore();
    };

    if (page.ColumnHeader) {
        const double height = l.headerHeight();
        painter.setFont(m_measure->headerFont());
        for (const int i : report.Columns) {
            const auto &c = l.columns()[size_t(i)];
            label(c.Caption, c.HeaderLeft, y + 2, c.HeaderWidth);
        }
        bandLines(y, height);
        if (report.HeaderRule)
            horizontal(painter, report.RuleLeft, y + height - 2, report.RuleWidth);
        if (report.HeaderTop)
            horizontal(painter, report.RuleLeft, y - 6, report.RuleWidth);
        y += height;
    }

    painter.setFont(m_measure->font());
    const double detail = l.detailHeight();
    // Draws rows FirstRow to FirstRow + RowCount - 1 of the layout's rows.
    for (int row = page.FirstRow; row < page.FirstRow + page.RowCount; ++row) {
        for (const int i : report.Columns) {
            const auto &c = l.columns()[size_t(i)];
            label(l.cellText(row, i), c.DetailLeft, y + 2, c.DetailWidth);
        }
        bandLines(y, detail);
        if (l.rowLineShown(row))
            horizontal(painter, report.RuleLeft, y + detail - 2, report.RuleWidth);
        y += detail;
    }

    if (page.Summary) {
        label(Summary, TReportLayout::SummaryLeft, y + l.summaryTop(), l.bandWidth() - TReportLayout::SummaryLeft);
        y += l.summaryHeight();
    }

    if (Options.BandFooter) {
        // The footer is placed from the bottom of the page, whatever height the bands above it
        // used.
        const double top = l.pageHeight() - l.footerHeight();
        painter.drawText(QRectF(0, top + TReportLayout::FooterTop, l.bandWidth(), h + 2),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, l.footerText(page.Number));
    }
}
