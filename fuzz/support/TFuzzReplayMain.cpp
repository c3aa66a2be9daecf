// Replays inputs through a fuzz target without the fuzzing engine: the
// ordinary test build links each target's LLVMFuzzerTestOneInput with this
// main, and ctest runs it over the target's seed corpus and its kept faults
// (tests/data/fuzz/<target>). Arguments are files or folders (every file in
// them, in name order). A fault shows as the sanitizers report it. Every
// input is run both ways (TFuzzEnvironment::roundTrip): only read, as most
// inputs are while fuzzing, then with the save and the second reading, so
// the few seeds reach those too and a kept fault is replayed on its way.
#include "support/TFuzzEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[])
{
    // Absolute paths: a target may move the process's current folder.
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QFile::decodeName(argv[i]);
        const QFileInfo info(argument);
        if (info.isDir()) {
            const QDir dir(argument);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
                files << dir.absoluteFilePath(name);
        } else if (info.isFile()) {
            files << info.absoluteFilePath();
        } else {
            std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
            return 2;
        }
    }
    int replayed = 0;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
        for (const auto way : {TFuzzEnvironment::Way::ReadOnly, TFuzzEnvironment::Way::RoundTrip}) {
            TFuzzEnvironment::setWay(way);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        }
        ++replayed;
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
