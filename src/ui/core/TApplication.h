#pragma once

#include <QString>

class QApplication;

// Program entry: the screen check, the command line, the splash window, the
// main window, then the backup or upgrade mode, or the interactive run.
namespace TApplication {
int run(QApplication &app);
// Shown when a second interactive start finds Tomary already running.
QString anotherInstanceMessage();
} // namespace TApplication
