/*
 * Builds the column chooser's menu from the grid's state and applies a chosen item back to the
 * grid. ChooserMenu lists the available columns sorted by name in the grid's collation, with one
 * submenu for each choice the grid offers (columns, group, sort criteria, print), and each item
 * carries its command, data index and criterion. ApplyChoice reads these fields back and changes
 * the column flags, grouping or print mode, working directly on the grid's private column list. It
 * then refreshes the grid once and asks for the picture view.
 */
#include "TGridChooser.h"

#include "grid/TGrid.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {
// Submenu titles of the sort criteria, indexed by criterion number minus one; marked for
// translation here and translated when the menu is built.
const char *const CriterionNames[] = {
    QT_TRANSLATE_NOOP("TGridChooser", "Premier critère"),
    QT_TRANSLATE_NOOP("TGridChooser", "Deuxième critère"),
    QT_TRANSLATE_NOOP("TGridChooser", "Troisième critère"),
    QT_TRANSLATE_NOOP("TGridChooser", "Quatrième critère"),
};
} // namespace

bool TGridChooser::ChooserAvailable() const
{
    // CustomMode gates every choice, and a grid with a single column has nothing to choose.
    return m_grid.CustomMode &&
           (m_grid.ColumnChoice || m_grid.GroupChoice || m_grid.SortChoice || m_grid.PrintChoice) &&
           m_grid.ColumnCount() > 1;
}

QString TGridChooser::ChooserHint() const
{
    QStringList lines;
    if (m_grid.ColumnChoice)
        lines << tr("Choix des colonnes à afficher");
    if (m_grid.GroupChoice)
        lines << tr("Regroupement sur une colonne donnée");
    if (m_grid.SortChoice)
        lines << tr("Choix des critères de tri");
    // Lines are joined with CR LF; PrintChoice adds no line, so with only printing offered the
    // hint is empty.
    return lines.join(QStringLiteral("\r\n"));
}

QList<TGridColumn *> TGridChooser::availableByName() const
{
    QList<TGridColumn *> columns;
    for (TGridColumn *column : m_grid.m_columns) {
        if (column->Available)
            columns.append(column);
    }
    // The stable sort keeps columns whose names collate equal in their Order order.
    const QCollator collator{TGrid::CollationLocale()};
    std::stable_sort(columns.begin(), columns.end(), [&](const TGridColumn *a, const TGridColumn *b) {
        return collator.compare(a->Name, b->Name) < 0;
    });
    return columns;
}

TGridMenuItem TGridChooser::ChooserMenu() const
{
    const QList<TGridColumn *> columns = availableByName();
    // Counted once and used by two rules: the last displayed column cannot be hidden, and grouping
    // needs two displayed columns.
    const int visibleCount = m_grid.DisplayedColumnCount();
    QList<TGridMenuItem> menus;

    auto item = [](const QString &text, TGridMenuItem::Command command, bool radio) {
        TGridMenuItem entry;
        entry.text = text;
        entry.command = command;
        entry.checkable = true;
        entry.radio = radio;
        return entry;
    };
    auto submenu = [](const QString &text) {
        TGridMenuItem entry;
        entry.type = TGridMenuItem::Submenu;
        entry.text = text;
        return entry;
    };

    if (m_grid.ColumnChoice) {
        TGridMenuItem menu = submenu(tr("Colonnes"));
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::ToggleVisible, false);
            entry.dataIndex = column->DataIndex;
            entry.checked = column->Visible;
            // The group column cannot be hidden, nor the only displayed one; with one column
            // displayed its entry is disabled, while hidden columns can still be shown.
            entry.enabled = !(column == m_grid.GroupColumn()) && !(column->Visible && visibleCount <= 1);
            menu.items.append(entry);
        }
        menus.append(menu);
    }
    if (m_grid.GroupChoice) {
        TGridMenuItem menu = submenu(tr("Groupe"));
        TGridMenuItem none = item(tr("Pas de groupe"), TGridMenuItem::NoGroup, true);
        none.checked = !m_grid.IsGrouped();
        menu.items << none << TGridMenuItem::separator();
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::GroupOn, true);
            entry.dataIndex = column->DataIndex;
            // Only a displayed column can be grouped on, and only while at least two are
            // displayed.
            entry.enabled = column->Visible && visibleCount >= 2;
            entry.checked = entry.enabled && column == m_grid.GroupColumn();
            menu.items.append(entry);
        }
        menus.append(menu);
    }
    if (m_grid.SortChoice) {
        TGridMenuItem menu = submenu(tr("Tri"));
        for (int k = 1; k <= m_grid.MaxSortIndex(); ++k) {
            TGridMenuItem criterion = submenu(tr(CriterionNames[k - 1]));
            TGridMenuItem none = item(tr("Pas de tri"), TGridMenuItem::NoSort, true);
            none.criterion = k;
            // "Pas de tri" is checked when no column holds criterion k.
            none.checked = std::none_of(m_grid.m_columns.cbegin(), m_grid.m_columns.cend(),
                                        [k](const TGridColumn *c) { return c->Sort == k; });
            criterion.items << none << TGridMenuItem::separator();
            for (const TGridColumn *column : columns) {
                TGridMenuItem entry = item(column->Name, TGridMenuItem::SortOn, true);
                entry.criterion = k;
                entry.dataIndex = column->DataIndex;
                // A column already used by another criterion is greyed out under this one and
                // checked only under its own.
                entry.enabled = column->Sort == 0 || column->Sort == k;
                entry.checked = entry.enabled && column->Sort == k;
                criterion.items.append(entry);
            }
            menu.items.append(criterion);
        }
        menus.append(menu);
    }
    if (m_grid.PrintChoice) {
        TGridMenuItem menu = submenu(tr("Impression"));
        TGridMenuItem asGrid = item(tr("Comme la grille"), TGridMenuItem::PrintAsGrid, true);
        asGrid.checked = !m_grid.CustomPrint;
        TGridMenuItem custom = item(tr("Personnalisée"), TGridMenuItem::PrintCustom, true);
        custom.checked = m_grid.CustomPrint;
        menu.items << asGrid << custom << TGridMenuItem::separator();
        for (const TGridColumn *column : columns) {
            TGridMenuItem entry = item(column->Name, TGridMenuItem::TogglePrintable, false);
            entry.dataIndex = column->DataIndex;
            entry.checked = column->Printable;
            // Printable flags show their state in both modes but can be changed only in custom
            // print mode.
            entry.enabled = m_grid.CustomPrint;
            menu.items.append(entry);
        }
        menus.append(menu);
    }

    TGridMenuItem root = submenu(QString());
    // When only one submenu is offered, its items become the top level.
    root.items = menus.size() == 1 ? menus.first().items : menus;
    return root;
}

void TGridChooser::ApplyChoice(const TGridMenuItem &item)
{
    // May be null; each command that needs a column checks it.
    TGridColumn *column = m_grid.ColumnByDataIndex(item.dataIndex);
    switch (item.command) {
    case TGridMenuItem::NoCommand:
        return;
    case TGridMenuItem::ToggleVisible:
        // The menu's enabled rules are checked again here, so an item that no longer fits the
        // grid's state does nothing.
        if (!column || column == m_grid.GroupColumn() || (column->Visible && m_grid.DisplayedColumnCount() <= 1))
            return;
        column->Visible = !column->Visible;
        break;
    case TGridMenuItem::NoGroup:
        // No refresh here; the single Refresh at the end rebuilds the display.
        m_grid.Ungroup(false);
        break;
    case TGridMenuItem::GroupOn:
        if (!column)
            return;
        m_grid.GroupOn(column, false);
        break;
    case TGridMenuItem::NoSort:
    case TGridMenuItem::SortOn:
        // SortOn is refused for a column that holds a different criterion.
        if (item.command == TGridMenuItem::SortOn && (!column || (column->Sort != 0 && column->Sort != item.criterion)))
            return;
        // Criterion k is cleared from every column that holds it, so it ends on at most one
        // column. Example: A holds 2, B is chosen for 2, then A becomes 0 and B becomes 2
        // ascending; choosing A again for its own 2 clears it and sets it back to ascending.
        for (TGridColumn *other : std::as_const(m_grid.m_columns)) {
            if (other->Sort == item.criterion) {
                other->Sort = 0;
                other->Descending = false;
            }
        }
        if (item.command == TGridMenuItem::SortOn && column->Sort != item.criterion) {
            column->Sort = item.criterion;
            column->Descending = false;
        }
        break;
    case TGridMenuItem::PrintAsGrid:
        m_grid.CustomPrint = false;
        break;
    case TGridMenuItem::PrintCustom:
        m_grid.CustomPrint = true;
        break;
    case TGridMenuItem::TogglePrintable:
        if (!column)
            return;
        column->Printable = !column->Printable;
        break;
    }
    // Only commands that passed their checks reach this point; the early returns skip both the
    // refresh and the signal.
    m_grid.Refresh();
    Q_EMIT m_grid.pictureRefresh();
}
