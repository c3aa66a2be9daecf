/*
 * Builds the folder's library with the scripted answers as its user interaction, and a main window
 * over it. It then offers helpers to find and trigger actions by name and to select records in a
 * grid.
 */
#include "TTestWindow.h"

#include "grid/TGrid.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"

#include <QAction>

TTestWindow::TTestWindow(const QString &folder, const QSize &size)
    : library(folder, answers)
    , main(std::make_unique<TMain>(library))
{
    if (size.isValid())
        main->resize(size);
    main->show();
}

TTestWindow::~TTestWindow()
{
    // The modal driver is reset before anything else, so no later test inherits it. Only a window
    // still visible is quit.
    TModalRunner::setDriver({});
    if (main->isVisible())
        main->quitWithoutSaving();
}

QAction *TTestWindow::action(const char *name) const
{
    return main->actions().action(QString::fromLatin1(name));
}

void TTestWindow::trigger(const char *name)
{
    action(name)->trigger();
}

void TTestWindow::select(TGridKind kind, const QList<TGridRow *> &records)
{
    main->refreshLists();
    TGrid &grid = main->grid(kind);
    QList<int> rows;
    for (TGridRow *record : records)
        rows << grid.DisplayRowOf(record);
    // rows.first() needs at least one record. Each record should be shown in that grid once the
    // lists are refreshed.
    grid.SelectionModel().SetCurrentRow(rows.first());
    grid.SelectionModel().SetSelection(rows);
    main->commands().selectionChanged(kind);
}
