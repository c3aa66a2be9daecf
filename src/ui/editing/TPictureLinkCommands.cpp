/*
 * Wires the picture-link commands of the book and author menus to TPictureLinks operations and
 * keeps the main window's lists in step. Each handler builds a fresh TPictureLinks from the
 * library's collections, configuration and interaction, so this class holds no link state of its
 * own. connectCommands must run before the actions do anything, and it also sets the check marks
 * once. Operations that change paths go through change(), which runs them inside the window's
 * changeRecords and refreshes only when something changed.
 */
#include "TPictureLinkCommands.h"

#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "library/TLibrary.h"
#include "search/TSearchCollection.h"
#include "ui/widgets/TCommandWindow.h"
#include "ui/widgets/TMainActions.h"

#include <QAction>
#include <QWidget>

using Kind = TPictureLinks::Kind;

TPictureLinkCommands::TPictureLinkCommands(TCommandWindow &window, TLibrary &library)
    : QObject(window.dialogParent())
    , m_window(window)
    , m_library(library)
{}

QString TPictureLinkCommands::prefix(Kind kind)
{
    // Each action name is this prefix plus a fixed suffix, for example actBookPicture followed by
    // ShowBadLinks.
    return kind == Kind::Books ? QStringLiteral("actBookPicture") : QStringLiteral("actAuthorPicture");
}

TPictureLinks TPictureLinkCommands::links()
{
    return TPictureLinks(m_library.collections(), m_library.configuration(), m_library.interaction());
}

void TPictureLinkCommands::connectCommands()
{
    TMainActions &actions = m_window.actions();
    for (const Kind kind : {Kind::Books, Kind::Authors}) {
        const QString p = prefix(kind);
        // Each of the four actions for this kind is made available before it is connected.
        for (const char *name : {"ShowBadLinks", "RepairBadLinks", "DeleteBadLinks", "DeleteAllLinks"})
            actions.setAvailable(p + QLatin1String(name));
        QAction *show = actions.action(p + QStringLiteral("ShowBadLinks"));
        // Made checkable here, so the triggered signal carries the new on/off state to showBroken.
        show->setCheckable(true);
        connect(show, &QAction::triggered, this, [this, kind](bool on) { showBroken(kind, on); });
        connect(actions.action(p + QStringLiteral("RepairBadLinks")), &QAction::triggered, this,
                [this, kind] { repair(kind); });
        connect(actions.action(p + QStringLiteral("DeleteBadLinks")), &QAction::triggered, this,
                [this, kind] { deleteBroken(kind); });
        connect(actions.action(p + QStringLiteral("DeleteAllLinks")), &QAction::triggered, this,
                [this, kind] { deleteAll(kind); });
    }
    syncChecks();
}

void TPictureLinkCommands::syncChecks()
{
    TPictureLinks l = links();
    for (const Kind kind : {Kind::Books, Kind::Authors})
        m_window.actions().action(prefix(kind) + QStringLiteral("ShowBadLinks"))->setChecked(l.showsBroken(kind));
}

void TPictureLinkCommands::showBroken(Kind kind, bool on)
{
    // syncChecks then reads the modes back, so the check mark shows what TPictureLinks kept rather
    // than only what was clicked.
    links().setShowBroken(kind, on);
    syncChecks();
    const TGridKind list = kind == Kind::Books ? TGridKind::Books : TGridKind::Authors;
    // Only the list of the matching kind is filled again and shown.
    m_window.fillRows(list);
    m_window.showList(list, false);
}

void TPictureLinkCommands::change(Kind kind, const std::function<bool(TPictureLinks &)> &operation)
{
    bool changed = false;
    // The operation runs inside changeRecords, so the lists are filled again while the change is
    // still open.
    m_window.changeRecords([&] {
        TPictureLinks l = links();
        changed = operation(l);
        if (!changed)
            return;
        // Book picture changes also refresh the search results; author changes skip that step.
        if (kind == Kind::Books)
            m_window.searchResults().RefreshAll();
        m_window.refreshLists();
    });
    // refreshState runs only after changeRecords has returned, and only when the operation
    // reported a change.
    if (changed)
        m_window.refreshState();
}

void TPictureLinkCommands::repair(Kind kind)
{
    change(kind, [kind](TPictureLinks &l) { return l.repairCommand(kind); });
}

void TPictureLinkCommands::deleteBroken(Kind kind)
{
    // deleteBroken and deleteAll return counts, and any count above zero counts as a change, so
    // deleting nothing leaves the lists untouched.
    change(kind, [kind](TPictureLinks &l) { return l.deleteBroken(kind) > 0; });
}

void TPictureLinkCommands::deleteAll(Kind kind)
{
    change(kind, [kind](TPictureLinks &l) { return l.deleteAll(kind) > 0; });
}
