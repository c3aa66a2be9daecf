#pragma once

#include "TReportDocument.h"
#include "exchange/TReportLayout.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class TConfiguration;
class TGrid;
class TReportFontMeasure;

// The list report of a grid: its rows as a table whose columns are the
// grid's print columns, laid out by TReportLayout, on A4 in the orientation
// of the settings, in the print font.
class TGridReport : public TReportDocument
{
public:
    TGridReport();
    ~TGridReport() override;

    // The IMPRESSION settings: bands, lines, multi-page, preview,
    // orientation, font and column size.
    void applyConfiguration(const TConfiguration &config);

    TReportOptions Options;
    bool Preview = true;
    bool Portrait = true;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 12;
    QString Title = QStringLiteral("< a title >");
    QString Summary = QStringLiteral("< a summary >");
    const TGrid *Grid = nullptr;
    // Shows the preview of the report and waits until it is closed; returns
    // true when printing was asked from it.
    std::function<bool(TGridReport &)> ReportPreview;
    // Where a print goes (the default printer unless set).
    void setPrinter(QPrinter *printer) { m_printer = printer; }
    QPrinter &printer();

    // Previews or prints (print now, or without preview); printing asked
    // from the preview makes the document again for the printer. False
    // when there is nothing to print (no grid, no visible record) or the
    // printer could not be opened.
    bool Execute(bool printNow);
    // Set while Execute runs when a print from the preview was asked.
    bool PrintRequested = false;

    // The layout made by the last layout() (null before).
    const TReportLayout *reportLayout() const { return m_layout.get(); }
    bool Incomplete() const { return m_layout && m_layout->Incomplete(); }
    bool Empty() const { return m_layout && m_layout->Empty(); }

    QPageLayout::Orientation orientation() const override;
    // The rows are measured once: a layout is kept, for the notice, the
    // preview's pages and the print asked from it, while the grid, the
    // options, the font and the area stay the same. The grid's records
    // changing is not seen: forgetLayout() then (each print command starts
    // and ends with it).
    void layout(const QSizeF &area) override;
    bool laidOutFor(const QSizeF &area) const override;
    void forgetLayout();
    int pageCount() const override;
    void paintPage(QPainter &painter, int index) const override;

private:
    std::unique_ptr<TReportFontMeasure> m_measure;
    std::unique_ptr<TReportLayout> m_layout;
    // What m_layout was made from.
    struct Made
    {
        const TGrid *grid = nullptr;
        QSize area;
        TReportOptions options;
        QString fontName;
        int fontSize = 0;
        bool operator==(const Made &) const = default;
    };
    Made made() const;
    Made m_made;
    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter *m_printer = nullptr;
};
