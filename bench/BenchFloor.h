#pragma once

// The plain floor of reading a native file, shared by the benchmarks: read(2)
// in 1 MiB blocks and unscramble every line into a buffer, with the format's
// rule written out here (a space escapes the next byte, CR or LF ends a line,
// any other byte is XORed with the high byte of a running key that starts
// again on every line). Nothing of the program's own reader is used.

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace BenchFloor {

constexpr quint32 StartKey = 0x4E27;
constexpr quint32 nextKey(quint32 key, unsigned char carried) { return ((key + carried) * 0xA3C5u + 0x1F69u) & 0xFFFFu; }

// The lines read; 0 when the file cannot be opened.
inline qsizetype readAndUnscramble(const QString &path)
{
    constexpr size_t blockSize = 1 << 20;
    static std::vector<unsigned char> block(blockSize);
    static std::vector<unsigned char> line;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    quint32 key = StartKey;
    bool escaped = false;
    qsizetype lines = 0;
    line.clear();
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), blockSize);
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            const unsigned char b = block[size_t(i)];
            unsigned char plain;
            if (escaped) {
                escaped = false;
                plain = b;
            } else if (b == ' ') {
                escaped = true;
                continue;
            } else if (b == '\r' || b == '\n') {
                if (b == '\r') {
                    ++lines;
                    benchmark::DoNotOptimize(line.data());
                }
                line.clear();
                key = StartKey;
                continue;
            } else {
                plain = b ^ (key >> 8);
            }
            line.push_back(plain);
            key = nextKey(key, b);
        }
    }
    ::close(fd);
    return lines;
}

} // namespace BenchFloor
