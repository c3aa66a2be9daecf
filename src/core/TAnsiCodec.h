#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The Windows-1252 code page of the native files, from a table of our own so
// that every platform reads and writes the same bytes. The five bytes the code
// page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the control
// characters of the same value, as Windows does, so every byte round-trips.
class TAnsiCodec
{
public:
    // The character of every byte value.
    static const char16_t *table();
    // The same table where the bytes 0x80 to 0x9A are read as the accented
    // letters of the old DOS code page (files of very old versions).
    static const char16_t *oemRepairTable();

    static QString decode(QByteArrayView bytes);
    // Bytes 0x80 to 0x9A read through the DOS repair table.
    static QString decodeOemRepaired(QByteArrayView bytes);
    // Decodes into `out`, reusing its storage.
    static void decodeInto(QByteArrayView bytes, QString &out, bool oemRepair = false);

    // Decodes n bytes through `map` (one of the tables above) into out. Runs
    // of plain ASCII, which every table leaves as they are, go sixteen bytes
    // at a time.
    static void decodeTo(const unsigned char *in, qsizetype n, char16_t *out, const char16_t *map);
    // The same, for buffers with Padding spare bytes past the input and
    // Padding spare characters past the output: it may read and write there,
    // so short texts take one step.
    static constexpr qsizetype Padding = 16;
    static void decodePadded(const unsigned char *in, qsizetype n, char16_t *out, const char16_t *map)
    {
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (qsizetype i = 0; i < n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(v, zero));
            // Then the few bytes past ASCII through the table; those past
            // the text are left as they are, in the padding or for the next
            // text to write over.
            unsigned high = unsigned(_mm_movemask_epi8(v));
            if (n - i < 16)
                high &= (1u << (n - i)) - 1;
            for (; high != 0; high &= high - 1) {
                const int k = __builtin_ctz(high);
                out[i + k] = map[in[i + k]];
            }
        }
#else
        for (qsizetype i = 0; i < n; ++i)
            out[i] = map[in[i]];
#endif
    }

    // Characters without a byte in the code page become "?" (one per
    // character, a surrogate pair included).
    static QByteArray encode(QStringView text);

    // Whether a text can be written in the code page, and what it reads back
    // as once written: each character without a byte becomes "?".
    struct Fit
    {
        bool fits = true;
        // The text as it will read back (the text itself when it fits).
        QString becomes;
        // The characters that will be lost, each once, in their order.
        QString lost;
    };
    static Fit fit(QStringView text);
    // fit(text).fits, without making what the text becomes.
    static bool fits(QStringView text);
    static void encodeAppend(QStringView text, QByteArray &out);

    // The byte of a character, or -1 when the code page has none.
    static int byteOf(char16_t c);
    // The same for every UTF-16 code unit (65536 entries).
    static const qint16 *byteTable();
};
