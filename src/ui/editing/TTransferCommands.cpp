/*
 * Wires three actions to one handler: "Transférer..." for the books list, for the current author's
 * books and for the search results. The handler takes the selection of that list and asks the
 * shared transfer dialog. It saves a never-saved book database first, then runs the transfer
 * inside the window's changeRecords wrapper. form() creates the dialog at first use and keeps it,
 * so its choices carry over between transfers. The summary and the optional opening of the target
 * come only after a transfer that reports Done.
 */
#include "TTransferCommands.h"

#include "TTransferForm.h"
#include "core/TConfiguration.h"
#include "core/TPaths.h"
#include "editing/TBookTransfer.h"
#include "library/TLibrary.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>

// Parented to the window's dialog parent, so Qt deletes this object along with that widget.
TTransferCommands::TTransferCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{
}

void TTransferCommands::connectCommands()
{
    // Each entry pairs an action name with the list it transfers from; every action is marked
    // available and then connected.
    const struct
    {
        const char16_t *name;
        TGridKind list;
    } commands[] = {
        {u"actBookTransfer", TGridKind::Books},
        {u"actAuthorBookTransfer", TGridKind::AuthorBooks},
        {u"actSearchTransfer", TGridKind::BooksSearch},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_window.actions().setAvailable(name);
        connect(m_window.actions().action(name), &QAction::triggered, this,
                [this, list = c.list] { transferBooks(list); });
    }
}

TTransferForm &TTransferCommands::form()
{
    // The form gets dialogParent() as its parent, so Qt owns it and this class never deletes
    // m_form.
    if (!m_form)
        m_form = new TTransferForm(m_library.configuration(), m_library.interaction(), m_window.dialogParent());
    return *m_form;
}

void TTransferCommands::transferBooks(TGridKind list)
{
    const QList<TBook *> books = m_window.selectedBooks(list);
    // With nothing selected, no dialog opens.
    if (books.isEmpty())
        return;
    using S = TGradientBackground::Surface;
    // The gradient follows the tab the command came from; any list other than search results or
    // author books uses the books tab.
    const S surface = list == TGridKind::BooksSearch ? S::SearchTab
                      : list == TGridKind::AuthorBooks ? S::AuthorsTab
                                                       : S::BooksTab;
    TTransferForm &dialog = form();
    if (!dialog.ask(int(books.size()), surface))
        return;
    TConfiguration &config = m_library.configuration();
    TDatabaseSet &databases = m_library.databases();
    // Books never saved get their file first: the transfer writes it.
    if (config.NomBaseLivres.isEmpty() && !databases.saveAs())
        return;
    // A relative target typed by the user is resolved against the program folder.
    const QString target = makeAbsolutePath(config.programFolder(), dialog.target());
    TBookTransfer::Report report;
    // The lists are refreshed inside the wrapper and only on Done; report is captured by reference
    // so it can be read once the wrapper returns.
    m_window.changeRecords([&] {
        TBookTransfer transfer(m_library.collections(), config.bookFile());
        report = transfer.run(books, target, dialog.options());
        if (report.result == TBookTransfer::Result::Done)
            m_window.refreshLists();
    });
    // Any other result stops here, with no summary, no opening and no state refresh.
    if (report.result != TBookTransfer::Result::Done)
        return;
    m_library.interaction().information(TBookTransfer::summary(report, dialog.options().move));
    // The target is opened through the same database set, after the summary has been shown.
    if (dialog.openTargetAfter())
        databases.open(target);
    m_window.refreshState();
}
