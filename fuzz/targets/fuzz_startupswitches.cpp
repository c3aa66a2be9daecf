// The command line of a start (TStartupSwitches): the input is the
// arguments after the program's name, each ended by a NUL byte as the system
// hands them over, decoded as QCoreApplication::arguments() decodes them.
// The start then asks whether the path they name is a book database it can
// open. The switches that copy the configuration or the pictures mean
// something in the backup mode only: they never stay on outside it.
// Reaches: TStartupSwitches
#include "support/TFuzzEnvironment.h"

#include "core/TStartupSwitches.h"
#include "library/TLibrary.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment::instance();
    QList<QByteArray> pieces =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0');
    // What follows the last NUL is an argument too, cut short.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    QStringList arguments;
    for (const QByteArray &piece : std::as_const(pieces))
        arguments << QString::fromLocal8Bit(piece);

    const TStartupSwitches switches = TStartupSwitches::parse(arguments);
    if (!switches.backupMode && (switches.copyConfiguration || switches.copyPictures)) {
        std::fprintf(stderr, "a copy switch stayed on outside the backup mode\n");
        std::abort();
    }
    TLibrary::isOpenableDatabasePath(switches.databasePath);
    return 0;
}
