#pragma once

#include <QList>

// The visibility of menu separators and sub-menus after the commands of a menu
// were shown or hidden. The widgets copy their state into these entries, tidy
// them and copy the visibility back.
struct TMenuEntry
{
    bool separator = false;
    bool visible = true;
    // Non-empty for a sub-menu.
    QList<TMenuEntry> children;
    bool submenu = false;
};

// A separator stays visible only when a visible item other than a separator
// follows it before the next visible separator; a sub-menu is visible when at
// least one of its items other than separators is. Sub-menus are tidied first.
void tidyMenu(QList<TMenuEntry> &entries);
