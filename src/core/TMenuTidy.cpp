#include "TMenuTidy.h"

void tidyMenu(QList<TMenuEntry> &entries)
{
    for (TMenuEntry &e : entries) {
        if (!e.submenu)
            continue;
        tidyMenu(e.children);
        bool any = false;
        for (const TMenuEntry &c : e.children)
            any = any || (!c.separator && c.visible);
        e.visible = any;
    }
    // From the end, so that of several separators in a row only the last one
    // that precedes a visible item stays.
    enum { Nothing, Separator, Item } next = Nothing;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        TMenuEntry &e = entries[i];
        if (e.separator) {
            e.visible = next == Item;
            if (e.visible)
                next = Separator;
        } else if (e.visible) {
            next = Item;
        }
    }
}
