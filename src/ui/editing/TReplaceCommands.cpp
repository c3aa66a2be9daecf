/*
 * Wires the Replace command. It shows a TReplaceForm that is made once and kept, runs the chosen
 * replacement inside the window's changeRecords, and keeps the run's undo data in m_lastRun. The
 * same dialog offers to undo that last run; the undo button is enabled only while
 * TReplace::canUndo accepts m_lastRun against the current collections.
 */
#include "TReplaceCommands.h"

#include "TReplaceForm.h"
#include "editing/TReplace.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>

TReplaceCommands::TReplaceCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{}

void TReplaceCommands::connectCommands()
{
    const QString name = QStringLiteral("actMiscellaneousReplace");
    m_window.actions().setAvailable(name);
    connect(m_window.actions().action(name), &QAction::triggered, this, &TReplaceCommands::replaceText);
}

TReplaceForm &TReplaceCommands::form()
{
    if (!m_form)
        m_form = new TReplaceForm(m_window.dialogParent());
    return *m_form;
}

void TReplaceCommands::replaceText()
{
    TReplaceForm &dialog = form();
    // Set on every call; it builds a fresh TReplace each time, so previews always work on the
    // current collections.
    dialog.previewer = [this](const TReplace::Request &request) {
        TReplace replace(m_library.collections(), m_library.interaction());
        return replace.preview(request);
    };
    dialog.setUndoAvailable(TReplace::canUndo(m_library.collections(), m_lastRun));
    if (!dialog.ask()) {
        // Undo comes back as a rejected dialog, so it is checked only after ask returns false.
        if (dialog.undoChosen())
            undoLastRun();
        return;
    }
    const TReplace::Request request = dialog.request();
    m_window.changeRecords([&] {
        // The lists keep showing the books behind the questions; once the
        // run is over they are filled again, their selection kept.
        TReplace replace(m_library.collections(), m_library.interaction());
        replace.run(request);
        // Kept for the next call's undo button, replacing any earlier run.
        m_lastRun = replace.lastRun();
        m_window.searchResults().RefreshAll();
        m_window.refreshLists();
    });
    m_window.refreshState();
}

void TReplaceCommands::undoLastRun()
{
    m_window.changeRecords([&] {
        // A negative result skips the refresh; the stored run is cleared either way, so the same
        // run is never offered for undo twice.
        if (TReplace::undo(m_library.collections(), m_library.interaction(), m_lastRun) >= 0) {
            m_window.searchResults().RefreshAll();
            m_window.refreshLists();
        }
        m_lastRun = TReplace::Undo();
    });
    m_window.refreshState();
}
