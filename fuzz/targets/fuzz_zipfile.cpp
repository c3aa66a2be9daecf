// The upgrade's archive as the upgrade reads it: the directory and its
// checks, then every entry extracted and checked against its CRC.
// Reaches: TZipFile
#include "support/TFuzzEnvironment.h"
#include "update/TZipFile.h"

#include <QByteArray>
#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QDir(TFuzzEnvironment::instance().freshSideFolder()).filePath(QStringLiteral("tomary.zip"));
    if (!TFuzzEnvironment::writeFile(path, data, size))
        std::abort();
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
    return 0;
}
