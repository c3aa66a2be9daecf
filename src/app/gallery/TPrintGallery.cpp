/*
 * Produces the printing pictures: two reports written straight to PDF, and two shots of the
 * preview dialog. writePdf prints a document and echoes either the path or the error to standard
 * output. shootPreview shows the preview form, pumps events until it is ready or three seconds
 * pass, then grabs it. The books grid of the main window, refreshed first, is the data of both
 * list reports, and the same composite of sheets serves the PDF and the preview.
 */
#include "TPrintGallery.h"

#include "app/gallery/TGallery.h"
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "exchange/TListReportTexts.h"
#include "grid/TGrid.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/exchange/TBookReport.h"
#include "ui/exchange/TCompositeReport.h"
#include "ui/exchange/TGridReport.h"
#include "ui/exchange/TReportPreviewForm.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPrinter>
#include <QTextStream>

namespace {
bool writePdf(TReportDocument &document, const QString &path)
{
    QString error;
    const bool ok = document.printToPdf(path, &error);
    QTextStream(stdout) << (ok ? QStringLiteral("wrote ") + path : error) << Qt::endl;
    return ok;
}

bool shootPreview(TReportDocument &document, const QString &notice, const QString &folder, const QString &name,
                  QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    TReportPreviewForm form(document, printer, nullptr, parent);
    form.resize(900, 700);
    form.show();
    if (!notice.isEmpty())
        form.showNotice(notice, true);
    // Let the pages come and the notice slide down.
    const QDeadlineTimer deadline(3000);
    // With a notice, events run until at least one page exists and the notice bar's y is no longer
    // negative. Without one, the isEmpty term keeps the loop going and the break ends it at the
    // first page. Either way the three-second deadline caps it, each pass taking at most 50 ms.
    while (!deadline.hasExpired() && (form.pageCount() < 1 || form.noticeBar()->y() < 0 || notice.isEmpty())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (notice.isEmpty() && form.pageCount() >= 1)
            break;
    }
    // The grab happens even when the deadline ran out, so the picture may show a form still
    // settling.
    return TGallery::saveWidget(form, folder, name);
}
} // namespace

bool renderPrintGallery(const QString &folder, TMain &main, TLibrary &library)
{
    bool ok = true;
    const TConfiguration &config = library.configuration();
    TGrid &books = main.grid(TGridKind::Books);
    // Refreshed before the visible count and the records are read.
    books.Refresh();

    TGridReport list;
    list.applyConfiguration(config);
    list.Grid = &books;
    list.Title = TListReportTexts::title(TListReport::Books, config.Database.Description);
    list.Summary = TListReportTexts::summary(TListReport::Books, books.VisibleRecordCount(), 0);
    ok &= writePdf(list, QDir(folder).filePath(QStringLiteral("print-list-books.pdf")));

    TCompositeReport sheets;
    // Takes the first three visible books in grid order, or fewer if fewer are visible; the cast
    // takes every books-grid record to be a TBook.
    for (int i = 0; i < books.RecordCount() && sheets.sheetCount() < 3; ++i)
        if (books.RecordByPosition(i)->Visible)
            sheets.append(std::make_unique<TBookReport>(*static_cast<const TBook *>(books.RecordByPosition(i)), config));
    ok &= writePdf(sheets, QDir(folder).filePath(QStringLiteral("print-sheets.pdf")));

    // The preview of a list whose columns do not all fit, with its notice.
    TGridReport wide;
    wide.applyConfiguration(config);
    // One page wide with a 20-point font makes the columns overflow, which brings up the
    // incomplete notice.
    wide.Options.MultiPage = false;
    wide.FontSize = 20;
    wide.Grid = &books;
    wide.Title = list.Title;
    wide.Summary = list.Summary;
    ok &= shootPreview(wide, TReportPreviewForm::incompleteNotice(), folder, QStringLiteral("print-preview"), &main);
    // An empty notice makes the preview wait only for its first page.
    ok &= shootPreview(sheets, QString(), folder, QStringLiteral("print-preview-sheet"), &main);
    return ok;
}
