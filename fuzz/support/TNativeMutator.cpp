#include "TNativeMutator.h"

#include "core/TLineScrambler.h"

#include <QByteArray>
#include <QList>

#include <cstring>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

// The scrambled lines of a file: a line ends at CR or LF, except right after
// the escaping space, where any byte belongs to the line.
QList<QByteArrayView> scrambledLines(const uint8_t *data, size_t size)
{
    QList<QByteArrayView> lines;
    const char *bytes = reinterpret_cast<const char *>(data);
    size_t start = 0;
    size_t i = 0;
    while (i < size) {
        const char c = bytes[i];
        if (c == ' ') {
            i += 2;
            continue;
        }
        if (c == '\r' || c == '\n') {
            lines.append(QByteArrayView(bytes + start, qsizetype(i - start)));
            if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
                ++i;
            start = ++i;
            continue;
        }
        ++i;
    }
    if (start < size)
        lines.append(QByteArrayView(bytes + start, qsizetype(size - start)));
    return lines;
}

} // namespace

size_t TNativeMutator::mutate(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    if (seed % 8 == 0 || size == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    // The plain text: one line per scrambled line, ended by LF.
    QByteArray plain;
    for (const QByteArrayView line : scrambledLines(data, size)) {
        plain += TLineScrambler::unscramble(line);
        plain += '\n';
    }
    // Scrambled, a byte takes at most two bytes and a line end two.
    const size_t plainMax = std::max<size_t>(maxSize / 2, 1);
    const size_t plainSize = std::min<size_t>(size_t(plain.size()), plainMax);
    plain.resize(qsizetype(plainMax));
    const size_t mutated = LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(plain.data()), plainSize, plainMax);
    plain.truncate(qsizetype(mutated));

    QByteArray out;
    out.reserve(qsizetype(mutated) * 2 + 2);
    for (const QByteArray &line : plain.split('\n')) {
        TLineScrambler::scrambleAppend(line, out);
        out += "\r\n";
    }
    // The last split part follows the last line end: no line of its own.
    out.chop(2);
    const size_t written = std::min<size_t>(size_t(out.size()), maxSize);
    std::memcpy(data, out.constData(), written);
    return written;
}
