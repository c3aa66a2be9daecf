#pragma once

#include <QString>

// Makes book databases (*.LIV) open with this program from the desktop: a
// freedesktop .desktop entry and a shared-mime-info type. `cmake --install`
// puts them in the system folders; at start, when neither the user's nor the
// system's entry starts this very program, the user's copies are written.
// Every failure is ignored: it is a convenience, never a reason to stop.
namespace TDesktopIntegration {

struct Paths
{
    QString desktopFile; // <data home>/applications/tomary.desktop
    QString mimeFile;    // <data home>/mime/packages/tomary-liv.xml
};

// The user's files under $XDG_DATA_HOME (default ~/.local/share).
Paths userPaths();

// The program a .desktop entry starts (its Exec= line, without arguments);
// empty when the file is missing or has no such line.
QString registeredProgram(const QString &desktopFile);

// True when an entry for this program is already registered for the user or
// the system.
bool isRegistered(const QString &programPath);

// Writes the user's entry and mime type for programPath when they are
// missing or start another program. Returns true when files were written.
bool registerIfMissing(const QString &programPath);

} // namespace TDesktopIntegration
