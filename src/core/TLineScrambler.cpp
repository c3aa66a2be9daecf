#include "TLineScrambler.h"

#include <cstring>

namespace {

using Byte = unsigned char;

// Lines scrambled in one go before they are moved to their final places.
constexpr qsizetype ChunkLines = 256;

// Lines scrambled side by side. Each line is one chain of dependent steps
// (the key of a byte needs the key and the output of the byte before), so
// one line alone keeps the processor waiting; a few lines at once fill it.
constexpr int Lanes = 4;

inline Byte *scrambleRun(const Byte *src, const Byte *end, Byte *dst, quint16 &key)
{
    while (src != end)
        dst = TLineScrambler::scrambleByte(dst, *src++, key);
    return dst;
}

} // namespace

qsizetype TLineScrambler::scrambleLines(const Byte *plain, const qsizetype *ends, qsizetype count, Byte *out)
{
    // Every line is first scrambled into its own slot, where it fits whatever
    // its escapes (two bytes per byte, then CR LF), so that lines of unknown
    // scrambled lengths can be worked on at the same time; the lines are then
    // moved down, in order, to follow each other. A line never ends past its
    // slot, so moving them in order overwrites no line still to be moved.
    const auto lineStart = [&](qsizetype k) { return k ? ends[k - 1] : qsizetype(0); };
    const auto slot = [&](qsizetype k) { return out + 2 * lineStart(k) + 2 * k; };
    Byte *tail = out;
    Byte *stop[ChunkLines]; // where each line of the chunk ends in its slot
    for (qsizetype first = 0; first < count; first += ChunkLines) {
        const qsizetype last = qMin(first + ChunkLines, count);
        qsizetype next = first;
        const Byte *s[Lanes];
        const Byte *e[Lanes];
        Byte *d[Lanes];
        quint16 key[Lanes];
        qsizetype line[Lanes];
        bool live[Lanes];
        const auto start = [&](int j) {
            if (next == last)
                return live[j] = false;
            line[j] = next;
            s[j] = plain + lineStart(next);
            e[j] = plain + ends[next];
            d[j] = slot(next);
            key[j] = StartKey;
            ++next;
            return live[j] = true;
        };
        const auto finish = [&](int j) {
            d[j][0] = '\r';
            d[j][1] = '\n';
            stop[line[j] - first] = d[j] + 2;
        };
        bool full = true;
        for (int j = 0; j < Lanes; ++j)
            full = start(j) && full;
        while (full) {
            qsizetype steps = e[0] - s[0];
            for (int j = 1; j < Lanes; ++j)
                steps = qMin(steps, e[j] - s[j]);
            for (qsizetype t = 0; t < steps; ++t) {
                for (int j = 0; j < Lanes; ++j)
                    d[j] = scrambleByte(d[j], s[j][t], key[j]);
            }
            for (int j = 0; j < Lanes; ++j) {
                s[j] += steps;
                while (full && s[j] == e[j]) {
                    finish(j);
                    full = start(j);
                }
            }
        }
        for (int j = 0; j < Lanes; ++j) {
            if (live[j]) {
                d[j] = scrambleRun(s[j], e[j], d[j], key[j]);
                finish(j);
            }
        }
        for (qsizetype k = first; k < last; ++k) {
            Byte *from = slot(k);
            const size_t size = size_t(stop[k - first] - from);
            if (from != tail)
                std::memmove(tail, from, size);
            tail += size;
        }
    }
    return tail - out;
}

void TLineScrambler::scrambleAppend(QByteArrayView plain, QByteArray &out)
{
    const qsizetype start = out.size();
    // At most two bytes per character.
    out.resize(start + 2 * plain.size());
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + start);
    const auto *src = reinterpret_cast<const unsigned char *>(plain.data());
    quint16 key = StartKey;
    unsigned char *p = dst;
    for (qsizetype i = 0, n = plain.size(); i < n; ++i)
        p = scrambleByte(p, src[i], key);
    out.resize(start + (p - dst));
}

QByteArray TLineScrambler::scramble(QByteArrayView plain)
{
    QByteArray out;
    scrambleAppend(plain, out);
    return out;
}

QByteArray TLineScrambler::unscramble(QByteArrayView line)
{
    QByteArray out(line.size(), Qt::Uninitialized);
    const auto *src = reinterpret_cast<const unsigned char *>(line.data());
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    qsizetype written = 0;
    quint16 key = StartKey;
    for (qsizetype i = 0, n = line.size(); i < n; ++i) {
        unsigned char b = src[i];
        if (b == ' ') {
            if (++i == n)
                break;
            b = src[i];
            dst[written++] = b;
        } else {
            dst[written++] = b ^ (key >> 8);
        }
        key = nextKey(key, b);
    }
    out.resize(written);
    return out;
}
