/*
 * Turns a report document into printed output. The page is A4 in the document's orientation with
 * equal margins. Pages are laid out at 96 pixels per inch for the printable area, and the painter
 * is scaled from those layout pixels to the printer's resolution before each requested page is
 * drawn. print() serves the preview, real printers and printToPdf(), which prints into a temporary
 * file beside the target and renames it over the target only after the print succeeded. A progress
 * indicator shows during layout and page drawing when one has been set.
 */
#include "TReportDocument.h"

#include "core/TProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>

#include <optional>

QPageLayout TReportDocument::pageLayout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation(), QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                       QPageLayout::Millimeter);
}

void TReportDocument::setUpPrinter(QPrinter &printer) const
{
    printer.setPageLayout(pageLayout());
}

QSizeF TReportDocument::printableArea() const
{
    // paintRectPixels at 96 dpi gives the page less its margins in layout pixels: A4 portrait is
    // 210 mm less 20 mm, so 190 mm, about 718 pixels wide.
    return pageLayout().paintRectPixels(qRound(LayoutDpi)).size();
}

void TReportDocument::layOut(const QSizeF &area)
{
    // Skips the layout, and its progress, when the document says its pages still hold for this
    // area, as when the preview laid them out before the print.
    if (laidOutFor(area))
        return;
    std::optional<TProgress> progress;
    if (m_progress)
        progress.emplace(*m_progress, QCoreApplication::translate("TReportDocument", "Mise en page..."), 0, 0, true);
    layout(area);
}

bool TReportDocument::print(QPrinter &printer)
{
    setUpPrinter(printer);
    layOut(printableArea());
    const int count = pageCount();
    // A printer range of 0 means all pages, and the end is clipped to the page count: for 5 pages
    // a range of 3..9 prints 3..5.
    int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int to = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;
    // A start past the end collapses to one page. For 5 pages and a start of 7, to is 5 and both
    // become 5. With no pages both become 0 and nothing is drawn.
    if (from > to)
        from = to = std::min(from, count);
    // Copies are painted here only when the printer cannot make them itself; otherwise one pass is
    // drawn and the printer repeats it.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const bool collate = printer.collateCopies();

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Layout pixels become device pixels: a 1200 dpi printer gives a scale of 12.5.
    const double scale = printer.resolution() / LayoutDpi;
    painter.scale(scale, scale);
    std::optional<TProgress> progress;
    if (m_progress && count > 0)
        progress.emplace(*m_progress, QCoreApplication::translate("TReportDocument", "Préparation des pages..."), 1,
                         (to - from + 1) * copies);
    int made = 0;
    bool first = true;
    // Every page after the first starts a new sheet. save/restore keeps one page's painter state
    // from reaching the next. Page numbers are 1-based here but 0-based for paintPage.
    auto paintOne = [&](int page) {
        if (!first)
            printer.newPage();
        first = false;
        if (progress)
            progress->step(++made);
        painter.save();
        paintPage(painter, page - 1);
        painter.restore();
    };
    if (count > 0) {
        // Collated copies repeat the whole range (1,2,3,1,2,3); uncollated copies repeat each page
        // (1,1,2,2,3,3).
        if (collate) {
            for (int c = 0; c < copies; ++c)
                for (int p = from; p <= to; ++p)
                    paintOne(p);
        } else {
            for (int p = from; p <= to; ++p)
                for (int c = 0; c < copies; ++c)
                    paintOne(p);
        }
    }
    if (progress)
        progress->hide();
    // end() tells whether the output was finished, and printToPdf relies on it before renaming.
    return painter.end();
}

bool TReportDocument::printToPdf(const QString &path, QString *error)
{
    const QFileInfo info(path);
    auto fail = [&] {
        if (error)
            *error = QCoreApplication::translate("TReportDocument", "Impossible d'écrire le fichier %1.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    };
    if (info.isDir())
        return fail();
    // Written beside the target, put in place only when whole.
    QTemporaryFile part(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return fail();
    // Closed so the printer can write the file by its name; the QTemporaryFile still removes it
    // when a later step fails.
    part.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part.fileName());
    printer.setCreator(QStringLiteral("Tomary"));
    if (!print(printer))
        return fail();
    // The temporary file is private; the PDF gets the mode of the file it
    // replaces, or that of any new file of the user. Then it takes the
    // target's place in one step: the old file stays until the new is whole.
    const QByteArray target = QFile::encodeName(path);
    struct stat old{};
    mode_t mode = 0;
    if (::stat(target.constData(), &old) == 0) {
        // Only the permission bits of the replaced file are kept.
        mode = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and put back at once; with the
        // common 022 a new PDF gets 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const QByteArray written = QFile::encodeName(part.fileName());
    if (::chmod(written.constData(), mode) != 0 || ::rename(written.constData(), target.constData()) != 0)
        return fail();
    // After the rename the temporary name no longer exists, so auto-removal is turned off.
    part.setAutoRemove(false);
    return true;
}
