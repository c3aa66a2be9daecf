#include "TLineScrambler.h"

#include <array>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOMARY_LANES_AVX2 1
#endif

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

std::atomic<bool> wideVectorsAllowed = true;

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
void scrambleWindow(const quint16 *items, quint16 *pairs,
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

#ifdef TOMARY_LANES_AVX2
// Sixteen steps of the sixteen lanes at a time, in the processor's 256-bit
// registers: the items are turned from lanes into steps, scrambled, turned
// back and closed up with byte shuffles, without a loop over single items.

// Rows into columns: r[i] holds row i (16 values), r[j] then holds column j.
__attribute__((target("avx2"))) void transpose16(__m256i r[16])
{
    __m256i b[16], c[16], e[8], f[8];
    for (int i = 0; i < 8; ++i) {
        b[2 * i] = _mm256_unpacklo_epi16(r[2 * i], r[2 * i + 1]);
        b[2 * i + 1] = _mm256_unpackhi_epi16(r[2 * i], r[2 * i + 1]);
    }
    for (int g = 0; g < 16; g += 4) {
        c[g] = _mm256_unpacklo_epi32(b[g], b[g + 2]);
        c[g + 1] = _mm256_unpackhi_epi32(b[g], b[g + 2]);
        c[g + 2] = _mm256_unpacklo_epi32(b[g + 1], b[g + 3]);
        c[g + 3] = _mm256_unpackhi_epi32(b[g + 1], b[g + 3]);
    }
    for (int j = 0; j < 4; ++j) {
        e[2 * j] = _mm256_unpacklo_epi64(c[j], c[j + 4]);
        e[2 * j + 1] = _mm256_unpackhi_epi64(c[j], c[j + 4]);
        f[2 * j] = _mm256_unpacklo_epi64(c[j + 8], c[j + 12]);
        f[2 * j + 1] = _mm256_unpackhi_epi64(c[j + 8], c[j + 12]);
    }
    for (int j = 0; j < 8; ++j) {
        r[j] = _mm256_permute2x128_si256(e[j], f[j], 0x20);
        r[j + 8] = _mm256_permute2x128_si256(e[j], f[j], 0x31);
    }
}

// For eight pairs whose bit says "two bytes", where each output byte comes
// from: the first byte of each pair, and its second byte when it has one.
struct PairShuffles
{
    alignas(16) unsigned char control[256][16];
    constexpr PairShuffles()
        : control{}
    {
        for (int mask = 0; mask < 256; ++mask) {
            int out = 0;
            for (int pair = 0; pair < 8; ++pair) {
                control[mask][out++] = static_cast<unsigned char>(2 * pair);
                if (mask & (1 << pair))
                    control[mask][out++] = static_cast<unsigned char>(2 * pair + 1);
            }
            while (out < 16)
                control[mask][out++] = 0x80;
        }
    }
};
constexpr PairShuffles Shuffles;

// The steps [0, blocks * 16) of every lane; each lane has at least that many.
__attribute__((target("avx2,popcnt"))) void scrambleBlocksAvx2(const quint16 *items, const qsizetype *begin,
                                                               qsizetype blocks, unsigned char **written,
                                                               LaneVector &laneKey)
{
    const __m256i start = _mm256_set1_epi16(short(TLineScrambler::StartKey));
    const __m256i multiplier = _mm256_set1_epi16(short(TLineScrambler::Multiplier));
    const __m256i increment = _mm256_set1_epi16(short(TLineScrambler::Increment));
    const __m256i c33 = _mm256_set1_epi16(33), c222 = _mm256_set1_epi16(222), c32 = _mm256_set1_epi16(32);
    const __m256i c255 = _mm256_set1_epi16(255), space = _mm256_set1_epi16(' '), cr = _mm256_set1_epi16('\r');
    __m256i key;
    std::memcpy(&key, &laneKey, sizeof key);
    __m256i v[16];
    for (qsizetype block = 0; block < blocks; ++block) {
        const qsizetype t0 = block * 16;
        for (int lane = 0; lane < 16; ++lane)
            v[lane] = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(items + begin[lane] + t0));
        transpose16(v);
        for (int t = 0; t < 16; ++t) {
            const __m256i item = v[t];
            const __m256i x = _mm256_xor_si256(item, _mm256_srli_epi16(key, 8));
            // x - 33 > 222 as unsigned: an escaped byte or a line end.
            const __m256i shifted = _mm256_sub_epi16(x, c33);
            const __m256i two =
                _mm256_xor_si256(_mm256_cmpeq_epi16(_mm256_max_epu16(shifted, c222), c222), _mm256_set1_epi16(-1));
            const __m256i carried = _mm256_blendv_epi8(x, item, two);
            const __m256i next =
                _mm256_add_epi16(_mm256_mullo_epi16(_mm256_add_epi16(key, carried), multiplier), increment);
            const __m256i end = _mm256_cmpgt_epi16(item, c255);
            key = _mm256_blendv_epi8(next, start, end);
            const __m256i low = _mm256_cmpeq_epi16(_mm256_min_epu16(x, c32), x);
            __m256i first = _mm256_blendv_epi8(x, space, low);
            first = _mm256_blendv_epi8(first, cr, end);
            v[t] = _mm256_or_si256(first, _mm256_slli_epi16(item, 8));
        }
        transpose16(v);
        for (int lane = 0; lane < 16; ++lane) {
            // Which pairs have two bytes: their first byte is 32 or less.
            const __m256i pairs = v[lane];
            const __m256i firstBytes = _mm256_and_si256(pairs, c255);
            const __m256i twoBytes = _mm256_cmpeq_epi16(_mm256_min_epu16(firstBytes, c32), firstBytes);
            const unsigned mask = unsigned(_mm_movemask_epi8(
                _mm_packs_epi16(_mm256_castsi256_si128(twoBytes), _mm256_extracti128_si256(twoBytes, 1))));
            unsigned char *p = written[lane];
            const unsigned lowMask = mask & 0xFF, highMask = mask >> 8;
            const __m128i lowHalf = _mm_shuffle_epi8(
                _mm256_castsi256_si128(pairs), _mm_load_si128(reinterpret_cast<const __m128i *>(Shuffles.control[lowMask])));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(p), lowHalf);
            p += 8 + _mm_popcnt_u32(lowMask);
            const __m128i highHalf = _mm_shuffle_epi8(_mm256_extracti128_si256(pairs, 1),
                                                      _mm_load_si128(reinterpret_cast<const __m128i *>(
                                                          Shuffles.control[highMask])));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(p), highHalf);
            p += 8 + _mm_popcnt_u32(highMask);
            written[lane] = p;
        }
    }
    std::memcpy(&laneKey, &key, sizeof key);
}

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    return have;
}
#endif

} // namespace

void TLineScrambler::setWideVectorsAllowed(bool allowed)
{
    wideVectorsAllowed = allowed;
}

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
    qsizetype done = 0;
#ifdef TOMARY_LANES_AVX2
    if (haveAvx2() && wideVectorsAllowed.load(std::memory_order_relaxed)) {
        // As far as every lane goes, sixteen steps at a time.
        qsizetype shortest = longest;
        for (int lane = 0; lane < Lanes; ++lane)
            shortest = qMin(shortest, begin[lane + 1] - begin[lane]);
        const qsizetype blocks = shortest / 16;
        scrambleBlocksAvx2(items, begin, blocks, written, key);
        done = blocks * 16;
    }
#endif
    for (qsizetype from = done; from < longest; from += Window) {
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
