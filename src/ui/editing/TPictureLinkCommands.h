#pragma once

#include "library/TPictureLinks.h"

#include <QObject>

class TCommandWindow;
class TLibrary;

// The "Images" sub-menus of the book and author menus: "Voir les liens
// invalides" (a check mark that follows the collection's display mode),
// the repair, deleting the broken links and deleting all of them. The
// lists are shown again after each change.
class TPictureLinkCommands : public QObject
{
    Q_OBJECT
public:
    TPictureLinkCommands(TCommandWindow &window, TLibrary &library);

    // Connects the eight commands.
    void connectCommands();
    // The two check marks set from the display modes (a load may switch
    // the display on).
    void syncChecks();

    void showBroken(TPictureLinks::Kind kind, bool on);
    void repair(TPictureLinks::Kind kind);
    void deleteBroken(TPictureLinks::Kind kind);
    void deleteAll(TPictureLinks::Kind kind);

private:
    TPictureLinks links();
    // Runs an operation that changes picture paths, the lists filled again after.
    void change(TPictureLinks::Kind kind, const std::function<bool(TPictureLinks &)> &operation);
    static QString prefix(TPictureLinks::Kind kind);

    TCommandWindow &m_window;
    TLibrary &m_library;
};
