#include "TLineScrambler.h"

#include <array>
#include <cstring>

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

namespace {

constexpr int Lanes = 16;
// Steps the lanes take between two passes over what they wrote: the items
// and results of a window stay in the first-level cache.
constexpr qsizetype Window = 1024;

// How many bytes a pair stands for, from its first byte: two when it is 32
// or less (an escaping space, or the CR of a line end).
constexpr std::array<unsigned char, 256> PairLength = [] {
    std::array<unsigned char, 256> lengths{};
    for (int b = 0; b < 256; ++b)
        lengths[size_t(b)] = b <= 32 ? 2 : 1;
    return lengths;
}();

// Sixteen 16-bit lanes, in whatever vector registers the processor has.
typedef quint16 LaneVector __attribute__((vector_size(2 * Lanes)));

unsigned char *scrambleOne(const quint16 *items, qsizetype count, unsigned char *p)
{
    quint16 key = TLineScrambler::StartKey;
    for (qsizetype i = 0; i < count; ++i) {
        const quint16 item = items[i];
        if (item == TLineScrambler::LineEnd) {
            p[0] = '\r';
            p[1] = '\n';
            p += 2;
            key = TLineScrambler::StartKey;
        } else {
            p = TLineScrambler::scrambleByte(p, uchar(item), key);
        }
    }
    return p;
}

// One window: for each step and lane, the one or two bytes of the item as
// a pair (first byte low, second byte high). The first byte is 32 or less
// exactly when there are two: an escaping space, or the CR of a line end.
__attribute__((target_clones("avx2", "default"))) void scrambleWindow(const quint16 *items, quint16 *pairs,
                                                                      qsizetype steps, LaneVector &key)
{
    const LaneVector start = TLineScrambler::StartKey - LaneVector{};
    const LaneVector multiplier = TLineScrambler::Multiplier - LaneVector{};
    const LaneVector increment = TLineScrambler::Increment - LaneVector{};
    LaneVector k = key;
    for (qsizetype t = 0; t < steps; ++t) {
        LaneVector v;
        std::memcpy(&v, items + t * Lanes, sizeof v);
        // A line end gives x >= 256; an escaped byte x <= 32.
        const LaneVector x = v ^ (k >> 8);
        const LaneVector two = (LaneVector)(x - 33 >= 223);
        const LaneVector carried = (x & ~two) | (v & two);
        const LaneVector next = (k + carried) * multiplier + increment;
        const LaneVector end = (LaneVector)(v >= 256);
        k = (next & ~end) | (start & end);
        const LaneVector low = (LaneVector)(x < 33);
        const LaneVector first = (x & ~two) | (' ' & low) | ('\r' & end);
        const LaneVector pair = first | (v << 8);
        std::memcpy(pairs + t * Lanes, &pair, sizeof pair);
    }
    key = k;
}

} // namespace

unsigned char *TLineScrambler::scrambleItems(const quint16 *items, qsizetype count, unsigned char *out)
{
    if (count < Lanes * 64)
        return scrambleOne(items, count, out);

    // Sixteen runs of whole lines, of about the same length.
    qsizetype begin[Lanes + 1];
    begin[0] = 0;
    for (int lane = 1; lane < Lanes; ++lane) {
        qsizetype at = qMax(begin[lane - 1], count * lane / Lanes);
        while (at < count && items[at - 1] != LineEnd)
            ++at;
        begin[lane] = at;
    }
    begin[Lanes] = count;
    qsizetype longest = 0;
    for (int lane = 0; lane < Lanes; ++lane)
        longest = qMax(longest, begin[lane + 1] - begin[lane]);

    // Each lane writes where its items would take two bytes each, so that
    // no lane can reach the next one's bytes; they close up at the end.
    unsigned char *written[Lanes];
    for (int lane = 0; lane < Lanes; ++lane)
        written[lane] = out + 2 * begin[lane];

    alignas(64) quint16 window[Window * Lanes];
    alignas(64) quint16 pairs[Window * Lanes];
    LaneVector key = StartKey - LaneVector{};
    for (qsizetype from = 0; from < longest; from += Window) {
        const qsizetype steps = qMin(Window, longest - from);
        for (int lane = 0; lane < Lanes; ++lane) {
            const qsizetype length = begin[lane + 1] - begin[lane];
            const qsizetype have = qBound<qsizetype>(0, length - from, steps);
            const quint16 *src = items + begin[lane] + from;
            quint16 *dst = window + lane;
            for (qsizetype t = 0; t < have; ++t)
                dst[t * Lanes] = src[t];
            // A lane that has run out repeats line ends, never written.
            for (qsizetype t = have; t < steps; ++t)
                dst[t * Lanes] = LineEnd;
        }
        scrambleWindow(window, pairs, steps, key);
        for (int lane = 0; lane < Lanes; ++lane) {
            const qsizetype have = qBound<qsizetype>(0, begin[lane + 1] - begin[lane] - from, steps);
            const quint16 *src = pairs + lane;
            unsigned char *p = written[lane];
            for (qsizetype t = 0; t < have; ++t) {
                const quint16 pair = src[t * Lanes];
                std::memcpy(p, &pair, 2);
                p += PairLength[pair & 0xFF];
            }
            written[lane] = p;
        }
    }
    unsigned char *end = written[0];
    for (int lane = 1; lane < Lanes; ++lane) {
        const qsizetype size = written[lane] - (out + 2 * begin[lane]);
        std::memmove(end, out + 2 * begin[lane], size_t(size));
        end += size;
    }
    return end;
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
