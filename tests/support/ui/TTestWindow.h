#pragma once

#include "grid/TGridColumnSets.h"
#include "library/TLibrary.h"
#include "support/TScriptedInteraction.h"
#include "ui/core/TMain.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class QAction;
class TCollections;
class TGridRow;

// The main window over the library of a folder, shown (at `size` when one is
// given), asking the user through the answers the test scripts. When it goes,
// the modal-dialog driver is reset and a window still open is left without
// saving.
struct TTestWindow
{
    explicit TTestWindow(const QString &folder, const QSize &size = QSize());
    ~TTestWindow();
    TTestWindow(const TTestWindow &) = delete;
    TTestWindow &operator=(const TTestWindow &) = delete;

    TCollections &c() { return library.collections(); }
    QAction *action(const char *name) const;
    void trigger(const char *name);
    // The lists refreshed, the records become the selection of a list, the
    // first one current, and the commands hear of it.
    void select(TGridKind kind, const QList<TGridRow *> &records);

    TScriptedInteraction answers;
    TLibrary library;
    std::unique_ptr<TMain> main;
};
