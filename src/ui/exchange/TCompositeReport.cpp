/*
 * Chains owned book sheets into one document and numbers the pages across all of them. A page
 * index is found by walking the sheets in order and subtracting the page counts of earlier sheets.
 */
#include "TCompositeReport.h"

#include "TBookReport.h"

TCompositeReport::TCompositeReport() = default;
TCompositeReport::~TCompositeReport() = default;

void TCompositeReport::Clear()
{
    m_reports.clear();
}

void TCompositeReport::append(std::unique_ptr<TBookReport> sheet)
{
    m_reports.push_back(std::move(sheet));
    // Every flag is recomputed on each append, so only the last sheet has HasNextBook false.
    for (size_t i = 0; i < m_reports.size(); ++i)
        m_reports[i]->HasNextBook = i + 1 < m_reports.size();
}

void TCompositeReport::layout(const QSizeF &area)
{
    for (const auto &sheet : m_reports)
        sheet->layout(area);
}

// The total is only meaningful after layout(), since each sheet counts 0 pages before it.
int TCompositeReport::pageCount() const
{
    int count = 0;
    for (const auto &sheet : m_reports)
        count += sheet->pageCount();
    return count;
}

// With sheets of 2 and 3 pages, index 3 is page 1 of the second sheet, numbered 4; an index past
// the total draws nothing.
void TCompositeReport::paintPage(QPainter &painter, int index) const
{
    int first = 0;
    for (const auto &sheet : m_reports) {
        if (index < first + sheet->pageCount()) {
            sheet->paintPage(painter, index - first, index + 1);
            return;
        }
        first += sheet->pageCount();
    }
}
