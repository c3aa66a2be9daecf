#pragma once

#include "TReportDocument.h"

#include <memory>
#include <vector>

class TBookReport;

// Book sheets chained into one document: each sheet starts on a new page,
// pages numbered across the whole document; always A4 portrait.
class TCompositeReport : public TReportDocument
{
public:
    TCompositeReport();
    ~TCompositeReport() override;

    // Frees the sheets.
    void Clear();
    // Appends a sheet (owned).
    void append(std::unique_ptr<TBookReport> sheet);
    int sheetCount() const { return int(m_reports.size()); }
    const TBookReport &sheet(int index) const { return *m_reports[size_t(index)]; }

    QPageLayout::Orientation orientation() const override { return QPageLayout::Portrait; }
    void layout(const QSizeF &area) override;
    int pageCount() const override;
    void paintPage(QPainter &painter, int index) const override;

private:
    std::vector<std::unique_ptr<TBookReport>> m_reports;
};
