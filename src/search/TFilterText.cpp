/*
 * Folds UTF-16 text for the quick filter and searches it as UTF-8 bytes. A table built at compile
 * time gives the folded form of each unit below 0x100. fold() applies it unit by unit in UTF-16,
 * while appendFolded() applies it as it encodes to UTF-8; words() splits a filter and folds each
 * word through appendFolded. contains() finds a word's bytes in a folded text, screening candidate
 * positions with AVX2 or SSE2 on long texts. matchWords() combines these for one filter against
 * one text.
 */
#include "TFilterText.h"

#include <cstring>

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// The folded form of a UTF-16 unit below 0x100 (the table of accented
// letters, then A-Z lowered).
constexpr char16_t foldLatin1(char16_t c)
{
    // A-Z are lowered by adding 32; everything else below 0xC0, a-z included, is already its own
    // folded form.
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + 32);
    if (c < 0xC0)
        return c;
    switch (c) {
    case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': case u'Å':
    case u'à': case u'á': case u'â': case u'ã': case u'ä': case u'å':
        return u'a';
    case u'Ç': case u'ç':
        return u'c';
    case u'È': case u'É': case u'Ê': case u'Ë':
    case u'è': case u'é': case u'ê': case u'ë':
        return u'e';
    case u'Ì': case u'Í': case u'Î': case u'Ï':
    case u'ì': case u'í': case u'î': case u'ï':
        return u'i';
    case u'Ñ': case u'ñ':
        return u'n';
    case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö':
    case u'ò': case u'ó': case u'ô': case u'õ': case u'ö':
        return u'o';
    case u'Ù': case u'Ú': case u'Û': case u'Ü':
    case u'ù': case u'ú': case u'û': case u'ü':
        return u'u';
    case u'Ý': case u'ý':
        return u'y';
    default:
        return c;
    }
}

// Filled at compile time, so folding a unit costs one table read.
struct FoldTable
{
    char16_t units[256];
    constexpr FoldTable()
        : units()
    {
        for (int c = 0; c < 256; ++c)
            units[c] = foldLatin1(char16_t(c));
    }
};
constexpr FoldTable Table;

// The apostrophe and the hyphen count as word characters, so "l'été" or "Jean-Paul" each stay one
// word.
bool isWordCharacter(char32_t c)
{
    return c == U'\'' || c == U'-' || QChar::isLetter(c) || QChar::isDigit(c);
}

} // namespace

namespace TFilterText {

// Keeps the length unit for unit: units at or above 0x100, surrogate halves included, are copied
// unchanged, so indexes into the result match the input.
QString fold(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[i] = c < 0x100 ? Table.units[c] : c;
    }
    return result;
}

void appendFolded(std::string &out, QStringView text)
{
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const char16_t *in = text.utf16();
    // Room for the worst case (three bytes per unit), written through a
    // pointer, then cut to what was written.
    const size_t start = out.size();
    // For example, a 10-unit text reserves 30 bytes. ASCII writes one byte per unit, and a folded
    // letter such as 'é' writes the single byte 'e'.
    out.resize(start + size_t(n) * 3);
    char *p = out.data() + start;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = in[i];
        // Runs of ASCII, the common case, go straight through.
        if (c < 0x80) {
            *p++ = char(Table.units[c]);
            ++i;
            continue;
        }
        // Units below 0x100 are folded first, so 'É' becomes one byte, while a letter the table
        // keeps, such as 'Æ', still takes two.
        char32_t code = c < 0x100 ? Table.units[c] : c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1])) {
            code = QChar::surrogateToUcs4(c, in[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            code = 0xFFFD; // an unpaired half: never part of a word
        }
        ++i;
        // The UTF-8 length follows the code point's range: one byte below 0x80, two below 0x800,
        // three below 0x10000, four above.
        if (code < 0x80) {
            *p++ = char(code);
        } else if (code < 0x800) {
            *p++ = char(0xC0 | (code >> 6));
            *p++ = char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *p++ = char(0xE0 | (code >> 12));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
            *p++ = char(0x80 | (code & 0x3F));
        } else {
            // Two units in: four bytes out, within the room of six.
            *p++ = char(0xF0 | (code >> 18));
            *p++ = char(0x80 | ((code >> 12) & 0x3F));
            *p++ = char(0x80 | ((code >> 6) & 0x3F));
            *p++ = char(0x80 | (code & 0x3F));
        }
    }
    out.resize(size_t(p - out.data()));
}

std::vector<std::string> words(QStringView filter)
{
    std::vector<std::string> result;
    const qsizetype n = filter.size();
    qsizetype start = -1;
    qsizetype i = 0;
    // Runs up to i == n so that a word reaching the end of the filter is closed by the same path
    // as one ended by a separator.
    while (i <= n) {
        bool inWord = false;
        qsizetype width = 1;
        if (i < n) {
            char32_t code = filter[i].unicode();
            // A surrogate pair is tested as one code point and stepped over as two units, so
            // letters outside the BMP count as word characters.
            if (QChar::isHighSurrogate(code) && i + 1 < n && filter[i + 1].isLowSurrogate()) {
                code = QChar::surrogateToUcs4(char16_t(code), filter[i + 1].unicode());
                width = 2;
            }
            inWord = isWordCharacter(code);
        }
        if (inWord && start < 0)
            start = i;
        if (!inWord && start >= 0) {
            std::string word;
            // For example, "L'Été, 2e" yields "l'ete" and "2e"; the comma and the space end the
            // words.
            appendFolded(word, filter.sliced(start, i - start));
            result.push_back(std::move(word));
            start = -1;
        }
        i += width;
    }
    return result;
}

namespace {

// The candidates of the needle's first and last bytes, width bytes at a time,
// from position i; returns where the vector loop stopped (found: SIZE_MAX).
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) size_t scanAvx2(const char *h, size_t positions, const char *needle, size_t n)
{
    // Needs n >= 2, which contains guarantees. Each candidate whose first and last bytes both
    // match is confirmed by comparing the n-2 bytes between them.
    const __m256i first = _mm256_set1_epi8(needle[0]);
    const __m256i last = _mm256_set1_epi8(needle[n - 1]);
    size_t i = 0;
    // The last load reaches h + i + n + 30, which stays below the haystack's end because i + 32 <=
    // positions.
    for (; i + 32 <= positions; i += 32) {
        const __m256i atFirst = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + i));
        const __m256i atLast = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(h + i + n - 1));
        unsigned mask = unsigned(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(atFirst, first), _mm256_cmpeq_epi8(atLast, last))));
        while (mask) {
            // Each set bit is one start position i + bit; clearing the lowest bit walks them in
            // order.
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (std::memcmp(h + i + bit + 1, needle + 1, n - 2) == 0)
                return SIZE_MAX;
            mask &= mask - 1;
        }
    }
    // Returns the first position not screened, a multiple of 32; contains finishes from there byte
    // by byte.
    return i;
}
#endif

#if defined(__SSE2__)
// The same screen, 16 positions per step, used when AVX2 is not available.
size_t scanSse2(const char *h, size_t positions, const char *needle, size_t n)
{
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    size_t i = 0;
    for (; i + 16 <= positions; i += 16) {
        const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + n - 1));
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atLast, last))));
        while (mask) {
            const unsigned bit = unsigned(__builtin_ctz(mask));
            if (std::memcmp(h + i + bit + 1, needle + 1, n - 2) == 0)
                return SIZE_MAX;
            mask &= mask - 1;
        }
    }
    return i;
}
#endif

size_t scan(const char *h, size_t positions, const char *needle, size_t n)
{
#if defined(__x86_64__) || defined(__i386__)
    // The processor check runs once, on the first call, and is kept in a local static.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return scanAvx2(h, positions, needle, n);
#endif
#if defined(__SSE2__)
    return scanSse2(h, positions, needle, n);
#else
    // Without SSE2 nothing is screened, and the loop in contains covers every position.
    Q_UNUSED(h);
    Q_UNUSED(positions);
    Q_UNUSED(needle);
    Q_UNUSED(n);
    return 0;
#endif
}

} // namespace

bool contains(std::string_view haystack, std::string_view needle)
{
    const size_t n = needle.size();
    // An empty needle is found everywhere, and a one-byte needle needs only one memchr.
    if (n == 0)
        return true;
    if (haystack.size() < n)
        return false;
    const char *h = haystack.data();
    if (n == 1)
        return std::memchr(h, needle[0], haystack.size()) != nullptr;
    // Positions where the needle may start. Long texts: many positions at
    // once on the first and last bytes; the rest (and short texts, such as
    // most fields) jump from one first byte to the next.
    const size_t positions = haystack.size() - n + 1;
    // Only texts with at least 32 positions go to the vector screen. A 40-byte field and a 5-byte
    // word give 36 positions: 0..31 are screened and 32..35 are left to the loop.
    size_t i = positions >= 32 ? scan(h, positions, needle.data(), n) : 0;
    if (i == SIZE_MAX)
        return true;
    while (i < positions) {
        // The search is limited to positions - i bytes, so a first byte found where the needle
        // cannot fit is never tried.
        const void *at = std::memchr(h + i, needle[0], positions - i);
        if (!at)
            return false;
        i = size_t(static_cast<const char *>(at) - h);
        // The last byte is checked first as a cheap filter before the memcmp.
        if (h[i + n - 1] == needle[n - 1] && std::memcmp(h + i + 1, needle.data() + 1, n - 2) == 0)
            return true;
        ++i;
    }
    return false;
}

bool matchWords(QStringView filter, QStringView text, bool andOperator)
{
    // The filter is split and folded on every call, while the text is folded once and every word
    // is searched in it.
    const std::vector<std::string> list = words(filter);
    if (list.empty())
        return andOperator;
    std::string folded;
    appendFolded(folded, text);
    for (const std::string &word : list) {
        const bool found = contains(folded, word);
        // Stops at the first word that settles the answer: a missing word under AND, a found word
        // under OR.
        if (found != andOperator)
            return found;
    }
    return andOperator;
}

} // namespace TFilterText
