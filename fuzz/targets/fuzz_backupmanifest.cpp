// A backup's manifest ("@Backup.sha256"), as "tomary-cli backup --verify"
// reads it: every listed file of the folder checked, then the entries written
// again and read back, which must give the same entries.
// Reaches: TBackupManifest TBackup
#include "support/TFuzzEnvironment.h"

#include "library/TBackup.h"
#include "library/TBackupManifest.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    // Files a manifest may name, present or altered.
    const uint8_t books[] = {'l', 'i', 'v', 'r', 'e', 's'};
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/livres.liv"), books, sizeof books);
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/@Backup.sha256"), data, size);

    TBackup::verify(folder);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TBackupManifest::ReadResult first = TBackupManifest::read(bytes);
    if (!first.error.isEmpty())
        return 0;
    const TBackupManifest::ReadResult again = TBackupManifest::read(TBackupManifest::write(first.entries));
    if (!again.error.isEmpty() || again.entries.size() != first.entries.size())
        std::abort();
    for (qsizetype i = 0; i < first.entries.size(); ++i) {
        if (again.entries.at(i).path != first.entries.at(i).path
            || again.entries.at(i).digest != first.entries.at(i).digest)
            std::abort();
    }
    return 0;
}
