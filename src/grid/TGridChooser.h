#pragma once

#include "grid/TGridMenuItem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TGrid;
class TGridColumn;

// The column chooser of a grid: whether its button is offered, its tool
// tip, the menu of visible columns, group column, sort criteria and print
// columns, and what a chosen item does. The grid owns one; the grid's
// ColumnChoice, GroupChoice, SortChoice, PrintChoice and CustomMode say what
// it offers.
class TGridChooser
{
    Q_DECLARE_TR_FUNCTIONS(TGridChooser)

public:
    explicit TGridChooser(TGrid &grid)
        : m_grid(grid)
    {}
    TGridChooser(const TGridChooser &) = delete;
    TGridChooser &operator=(const TGridChooser &) = delete;

    // Whether the chooser button is offered (the view also checks room).
    bool ChooserAvailable() const;
    // Its tool tip.
    QString ChooserHint() const;
    // The menu: the root's items are the top level.
    TGridMenuItem ChooserMenu() const;
    // Applies a chosen item, refreshes and asks for the picture view.
    void ApplyChoice(const TGridMenuItem &item);

private:
    QList<TGridColumn *> availableByName() const;

    TGrid &m_grid;
};
