// The desktop entry ("tomary.desktop" in the user's applications folder),
// which any program of the user may have written: a start reads its Exec=
// line to know whether *.LIV files already open with this very program. The
// system's folders (XDG_DATA_DIRS) are those of the run, without an entry,
// so only the input is read. Writing the entry is not a reading: it is left
// out (it would start the desktop's cache tools).
// Reaches: TDesktopIntegration
#include "support/TFuzzEnvironment.h"

#include "core/TDesktopIntegration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    static const QString entry = [&environment] {
        qputenv("XDG_DATA_DIRS", QFile::encodeName(environment.sideFolder()));
        const QString path = TDesktopIntegration::userPaths().desktopFile;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return path;
    }();
    TFuzzEnvironment::writeFile(entry, data, size);
    TDesktopIntegration::registeredProgram(entry);
    TDesktopIntegration::isRegistered(QCoreApplication::applicationFilePath());
    return 0;
}
