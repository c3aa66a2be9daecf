#pragma once

#include <QList>
#include <QString>

// One entry of the column chooser menu, as the grid describes it; the
// widget layer turns the tree into a pop-up menu and hands the chosen item
// back to TGridChooser::ApplyChoice.
struct TGridMenuItem
{
    enum Type { Action, Separator, Submenu };
    enum Command {
        NoCommand,
        ToggleVisible,   // DataIndex
        NoGroup,
        GroupOn,         // DataIndex
        NoSort,          // Criterion
        SortOn,          // Criterion, DataIndex
        PrintAsGrid,
        PrintCustom,
        TogglePrintable, // DataIndex
    };

    Type type = Action;
    QString text;
    bool checkable = false;
    bool checked = false;
    // A radio item of an exclusive list (otherwise a check item).
    bool radio = false;
    bool enabled = true;
    Command command = NoCommand;
    int criterion = 0;
    int dataIndex = 0;
    QList<TGridMenuItem> items; // Submenu

    static TGridMenuItem separator()
    {
        TGridMenuItem item;
        item.type = Separator;
        return item;
    }
};
