/*
 * Connects the main window's print actions to two reports. The list report is a TGridReport that
 * prints one grid with a title and a summary; the book sheets are a TCompositeReport holding one
 * TBookReport per selected book. Both go through preview, which opens a modal TReportPreviewForm,
 * returns whether printing was asked and may then open the options. TPrintBusy is set while a list
 * print runs, so a list print started meanwhile returns at once, and it is cleared when the
 * preview closes. The printer is the one given to setPrinter or, failing that, one made on first
 * use.
 */
#include "TPrintCommands.h"

#include "TBookReport.h"
#include "TCompositeReport.h"
#include "TGridReport.h"
#include "TReportPreviewForm.h"
#include "core/TConfiguration.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "exchange/TPrintBusy.h"
#include "grid/TGrid.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QPrinter>
#include <QSet>

TPrintCommands::TPrintCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
    , m_gridReport(std::make_unique<TGridReport>())
    , m_sheets(std::make_unique<TCompositeReport>())
{
    // The busy flag starts cleared for each new set of commands.
    TPrintBusy::clear();
    m_gridReport->setProgress(&library.interaction());
    m_sheets->setProgress(&library.interaction());
}

TPrintCommands::~TPrintCommands()
{
    delete m_preview;
}

void TPrintCommands::connectCommands(std::function<TCommandState::Tab()> activeTab, std::function<void()> openOptions)
{
    m_openOptions = std::move(openOptions);
    TMainActions &actions = m_window.actions();
    const std::pair<const char16_t *, TListReport> lists[] = {
        {u"actFilePrintBook", TListReport::Books},
        {u"actFilePrintBookSelection", TListReport::BookSelection},
        {u"actFilePrintAuthor", TListReport::Authors},
        {u"actFilePrintLoan", TListReport::Loans},
        {u"actFilePrintBorrower", TListReport::Borrowers},
    };
    for (const auto &[name, report] : lists) {
        const QString command = QString::fromUtf16(name);
        actions.setAvailable(command);
        // The report is captured by value, so each action keeps its own list.
        connect(actions.action(command), &QAction::triggered, this, [this, r = report] { printList(r); });
    }
    actions.setAvailable(QStringLiteral("actFilePrintDatabase"));
    connect(actions.action(QStringLiteral("actFilePrintDatabase")), &QAction::triggered, this,
            [this, activeTab = std::move(activeTab)] {
                // The general print command prints the list of the active tab; the search tab
                // prints the selection.
                switch (activeTab()) {
                case TCommandState::Tab::Books: printList(TListReport::Books); break;
                case TCommandState::Tab::Authors: printList(TListReport::Authors); break;
                case TCommandState::Tab::Loans: printList(TListReport::Loans); break;
                case TCommandState::Tab::Borrowers: printList(TListReport::Borrowers); break;
                case TCommandState::Tab::Search: printList(TListReport::BookSelection); break;
                }
            });
    const std::pair<const char16_t *, TGridKind> sheets[] = {
        {u"actBookPrint", TGridKind::Books},
        {u"actAuthorBookPrint", TGridKind::AuthorBooks},
        {u"actSearchPrint", TGridKind::BooksSearch},
    };
    for (const auto &[name, kind] : sheets) {
        const QString command = QString::fromUtf16(name);
        actions.setAvailable(command);
        connect(actions.action(command), &QAction::triggered, this, [this, k = kind] { printSheets(k); });
    }
}

void TPrintCommands::setPrinter(QPrinter *printer)
{
    m_printer = printer;
    // Only the list report is given the printer here; the sheets receive printer() when they
    // print.
    m_gridReport->setPrinter(printer);
}

QPrinter &TPrintCommands::printer()
{
    if (m_printer)
        return *m_printer;
    // The own printer is made once, at high resolution, only when none was set, and the list
    // report then prints on it.
    if (!m_ownPrinter) {
        m_ownPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_gridReport->setPrinter(m_ownPrinter.get());
    }
    return *m_ownPrinter;
}

namespace {
TGridKind gridOf(TListReport report)
{
    switch (report) {
    case TListReport::Books: return TGridKind::Books;
    case TListReport::BookSelection: return TGridKind::BooksSearch;
    case TListReport::Authors: return TGridKind::Authors;
    case TListReport::Loans: return TGridKind::Loans;
    case TListReport::Borrowers: return TGridKind::Borrowers;
    }
    // Reached only by a value outside the listed ones; such a value prints the book grid.
    return TGridKind::Books;
}

// Clears PrintBusy however the list print ends.
struct BusyGuard
{
    BusyGuard() { TPrintBusy::set(); }
    ~BusyGuard() { TPrintBusy::clear(); }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;
};
} // namespace

void TPrintCommands::printList(TListReport report)
{
    // While a list print runs, another one does nothing.
    if (TPrintBusy::isSet())
        return;
    const TConfiguration &config = m_library.configuration();
    const TGrid &grid = m_window.grid(gridOf(report));
    QString title = TListReportTexts::title(report, config.Database.Description);
    if (config.TitrePerso) {
        const std::optional<QString> edited = m_library.interaction().askText(
            TListReportTexts::titleBoxCaption(), TListReportTexts::titleBoxPrompt(), title);
        // Cancelling the title box cancels the print.
        if (!edited)
            return;
        title = *edited;
    }
    const BusyGuard busy;
    TGridReport &r = *m_gridReport;
    // The rows are measured once for the notice, the preview and the print
    // asked from it, and never kept past this command: the list may change.
    r.forgetLayout();
    // The custom deleter does not free the report: it only runs forgetLayout on every exit, so no
    // measured layout outlives this command.
    const std::unique_ptr<TGridReport, void (*)(TGridReport *)> forget(&r, [](TGridReport *report) {
        report->forgetLayout();
    });
    // The call is made for its effect: with no printer set, it makes the own one and hands it to
    // the list report.
    printer(); // the report prints where the commands do
    r.applyConfiguration(config);
    r.Grid = &grid;
    r.Title = title;
    // The selection counts the search results; other lists count the grid's visible rows.
    const int count = report == TListReport::BookSelection ? m_window.searchResults().count() : grid.VisibleRecordCount();
    r.Summary = TListReportTexts::summary(report, count, int(m_library.collections().books().count()));
    r.ReportPreview = [this](TGridReport &shown) {
        // The layout is measured on the printable area before the preview, so it can tell whether
        // the rows are incomplete or empty.
        shown.layOut(shown.printableArea());
        if (shown.Incomplete())
            return preview(shown, TReportPreviewForm::incompleteNotice(), true);
        if (shown.Empty())
            return preview(shown, TReportPreviewForm::emptyNotice(), false);
        return preview(shown, QString(), false);
    };
    // An empty grid, or one with no visible row, prints nothing, and both guards still clear their
    // state on return.
    if (grid.RecordCount() == 0 || grid.VisibleRecordCount() == 0)
        return;
    // A false return from Execute is reported as no printer being available.
    if (!r.Execute(false))
        printFailed();
}

void TPrintCommands::printSheets(TGridKind kind)
{
    // The sheets need visible rows in the book grid, whatever kind of list is asked for.
    if (m_window.grid(TGridKind::Books).VisibleRecordCount() == 0)
        return;
    const QList<TBook *> books = m_window.selectedBooks(kind);
    if (books.isEmpty())
        return;
    const TConfiguration &config = m_library.configuration();
    m_sheets->Clear();
    QSet<const TBook *> seen;
    for (const TBook *book : books) {
        // Null entries are skipped, and a book selected twice gets one sheet.
        if (!book || seen.contains(book))
            continue;
        seen.insert(book);
        m_sheets->append(std::make_unique<TBookReport>(*book, config));
    }
    // The sheets are printed only when the preview asks for it; a failed print is reported.
    if (m_sheets->sheetCount() > 0 && preview(*m_sheets, QString(), false) && !m_sheets->print(printer()))
        printFailed();
    // The sheets are dropped after each command, whether printed or not.
    m_sheets->Clear();
}

bool TPrintCommands::preview(TReportDocument &document, const QString &notice, bool withOptions)
{
    // Any open preview is closed and freed first.
    delete m_preview;
    m_preview = nullptr;
    auto *form = new TReportPreviewForm(document, printer(), &m_library.interaction(), m_window.dialogParent());
    m_preview = form;
    if (!notice.isEmpty())
        form->showNotice(notice, withOptions);
    // Both flags are read before the form is deleted just below.
    form->execPreview();
    const bool print = form->printRequested();
    const bool options = form->optionsRequested();
    // The busy flag is cleared when the preview closes; a list print's BusyGuard clears it again
    // on return.
    TPrintBusy::clear();
    delete m_preview;
    m_preview = nullptr;
    // The options open only after the preview is freed, and only when a callback was given to
    // connectCommands.
    if (options && m_openOptions)
        m_openOptions();
    return print;
}

void TPrintCommands::printFailed()
{
    m_library.interaction().error(tr("Impossible d'imprimer : aucune imprimante n'est disponible."));
}
