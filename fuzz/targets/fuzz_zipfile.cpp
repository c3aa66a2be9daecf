// The upgrade's archive as the upgrade reads it: the directory and its
// checks, every entry extracted and checked against its CRC, then the
// upgrade's own extraction into a folder, which must write nothing else.
// Reaches: TZipFile TUpgrade
#include "support/TFuzzEnvironment.h"
#include "update/TUpgrade.h"
#include "update/TZipFile.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString side = TFuzzEnvironment::instance().freshSideFolder();
    const QString path = QDir(side).filePath(QStringLiteral("tomary.zip"));
    if (!TFuzzEnvironment::writeFile(path, data, size))
        std::abort();
    {
        TZipFile zip;
        // Small limits: a declared size is allocated before the data is read.
        zip.setLimits({256, qint64(16) << 20, qint64(64) << 20});
        if (!zip.open(path))
            return 0;
        QByteArray bytes;
        for (int i = zip.count() - 1; i >= 0; --i) { // backwards: the walk starts over each time
            if (!TZipFile::isPlainName(zip.entry(i).name))
                std::abort(); // a refused name got through
            if (zip.extract(i, bytes) && bytes.size() != zip.entry(i).size)
                std::abort();
        }
        if (zip.extract(zip.count(), bytes))
            std::abort();
        if (zip.count() > 64)
            return 0; // the extraction below writes every file
    }
    const QString folder = QDir(side).filePath(QStringLiteral("Upgrade"));
    QDir().mkpath(folder);
    QList<TUpgrade::Written> written;
    QString error;
    const bool ok = TUpgrade::extractArchive(path, folder, {}, written, error);
    if (!ok && error.isEmpty())
        std::abort();
    // Nothing but plain files of the folder, and the archive beside it.
    QDirIterator it(side, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.filePath() == path || info.filePath() == folder)
            continue;
        if (info.absolutePath() != folder || !info.isFile() || info.isSymLink())
            std::abort();
    }
    return 0;
}
