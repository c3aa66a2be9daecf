#pragma once

#include "exchange/TListReportTexts.h"
#include "grid/TGridColumnSets.h"
#include "library/TCommandState.h"

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class TCommandWindow;
class TCompositeReport;
class TGridReport;
class TLibrary;
class TReportDocument;
class TReportPreviewForm;

// The print commands of the main window: the five list reports (and the
// tool bar's print of the active tab's list) and the book sheets of the
// selected books of the books list, the current author's books and the
// search results. Each is shown first in the preview; printing from there
// makes the document again for the printer chosen.
class TPrintCommands : public QObject
{
    Q_OBJECT
public:
    TPrintCommands(TCommandWindow &window, TLibrary &library);
    ~TPrintCommands() override;

    // activeTab: the tab whose list actFilePrintDatabase prints; openOptions:
    // the options dialog on its "Impression" page ("Options" of the notice).
    void connectCommands(std::function<TCommandState::Tab()> activeTab, std::function<void()> openOptions);

    // A list print: nothing while another list print runs (PrintBusy), or
    // when the title box is cancelled, or when the list shows no record.
    void printList(TListReport report);
    // The sheets of a list's selected books, in selection order.
    void printSheets(TGridKind kind);

    TGridReport &gridReport() const { return *m_gridReport; }
    TCompositeReport &sheets() const { return *m_sheets; }
    // Where prints go (the default printer unless set; tests give a PDF one).
    void setPrinter(QPrinter *printer);
    QPrinter &printer();
    // The open preview, if any.
    TReportPreviewForm *previewForm() const { return m_preview; }

private:
    // Shows a preview and waits until it closes; true when printing was
    // asked from it.
    bool preview(TReportDocument &document, const QString &notice, bool withOptions);
    void printFailed();

    TCommandWindow &m_window;
    TLibrary &m_library;
    std::unique_ptr<TGridReport> m_gridReport;
    std::unique_ptr<TCompositeReport> m_sheets;
    std::unique_ptr<QPrinter> m_ownPrinter;
    QPrinter *m_printer = nullptr;
    // Only while a preview is shown.
    TReportPreviewForm *m_preview = nullptr;
    std::function<void()> m_openOptions;
};
