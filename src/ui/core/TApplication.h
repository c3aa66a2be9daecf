#pragma once

class QApplication;

// Program entry: the screen check, the command line, the splash window, the
// main window, then the backup or upgrade mode, or the interactive run.
namespace TApplication {
int run(QApplication &app);
} // namespace TApplication
