#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

class QPainter;
class QPrinter;
class TUserInteraction;

// A printed document made of pages drawn in layout pixels (1/96 inch) inside
// the page's margins: the list report and the chained book sheets. The same
// document is drawn on the preview, on a printer and into a PDF file.
class TReportDocument
{
public:
    virtual ~TReportDocument() = default;

    virtual QPageLayout::Orientation orientation() const = 0;
    // Lays the pages out for a printable area of this size in layout pixels.
    virtual void layout(const QSizeF &area) = 0;
    // layout() with the progress showing while it measures; nothing when
    // the pages laid out last are still those of this area.
    void layOut(const QSizeF &area);
    // The pages laid out last hold for this area (a document that keeps its
    // layout between the preview and the print says so).
    virtual bool laidOutFor(const QSizeF &area) const
    {
        Q_UNUSED(area);
        return false;
    }
    virtual int pageCount() const = 0;
    // Draws page `index` (0-based); the painter is in layout pixels with its
    // origin at the top left of the printable area.
    virtual void paintPage(QPainter &painter, int index) const = 0;

    // Layout pixels per inch.
    static constexpr double LayoutDpi = 96.0;
    // Margins on every side.
    static constexpr double MarginMm = 10.0;

    // A4, the document's orientation, 10 mm margins.
    QPageLayout pageLayout() const;
    void setUpPrinter(QPrinter &printer) const;
    // The page inside its margins, in layout pixels.
    QSizeF printableArea() const;
    // Lays out for the printer and draws the pages it asks for: its range
    // (fromPage/toPage, 0 for all), its copies when it cannot make them
    // itself, collated or not. False when the printer could not be opened.
    bool print(QPrinter &printer);
    // Where the pages' progress shows while print() makes them (none unless
    // set): a large report takes a while on the preview, a printer or a PDF.
    void setProgress(TUserInteraction *ui) { m_progress = ui; }
    // The document into a PDF file, written whole or not at all. false and
    // `error` naming the file when it cannot be written.
    bool printToPdf(const QString &path, QString *error);

private:
    TUserInteraction *m_progress = nullptr;
};
