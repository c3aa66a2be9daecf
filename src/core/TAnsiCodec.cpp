/*
 * Implements the code page conversion from three lookup tables built once: byte to character, the
 * same with the DOS repair range, and character to byte. Decoding goes through decodeTo, which
 * runs its bulk sixteen bytes at a time in decodePadded and looks up the remainder in the table.
 * Encoding looks up each UTF-16 unit in the reverse table and writes "?" where it finds -1; fit
 * and fits use the same reverse table to tell in advance what a text loses.
 */
#include "TAnsiCodec.h"

#include <array>

namespace {

// 0x80..0x9F of Windows-1252; undefined slots keep their control character.
constexpr char16_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178,
};

// What the DOS bytes 0x80..0x9A become in repaired text.
constexpr char16_t OemRepair[27] = {
    u'C', u'ü', u'é', u'â', u'ä', u'à', u'a', u'ç', u'ê', u'ë', u'è', u'ï', u'î', u'i',
    u'A', u'A', u'E', u'\'', u'\'', u'ô', u'ö', u'o', u'û', u'ù', u'Y', u'O', u'U',
};

// Built once by tables(). The reverse table has one entry per UTF-16 unit, so any char16_t indexes
// it without a range check, and qint16 can hold -1 for no byte.
struct Tables
{
    std::array<char16_t, 256> toUnicode{};
    std::array<char16_t, 256> oem{};
    std::array<qint16, 65536> toByte{};

    Tables()
    {
        for (int b = 0; b < 256; ++b)
            toUnicode[b] = (b >= 0x80 && b < 0xA0) ? HighControls[b - 0x80] : char16_t(b);
        oem = toUnicode;
        for (int b = 0x80; b <= 0x9A; ++b)
            oem[b] = OemRepair[b - 0x80];
        // Filled with -1 first; each byte then writes the entry of its character, so a character
        // that no byte decodes to keeps -1.
        toByte.fill(-1);
        for (int b = 0; b < 256; ++b)
            toByte[toUnicode[b]] = qint16(b);
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

void decodeWith(QByteArrayView bytes, const char16_t *map, QString &result)
{
    // One character per byte, so the string is sized to the byte count and filled in place.
    result.resize(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    TAnsiCodec::decodeTo(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), out, map);
}

QString decodeWith(QByteArrayView bytes, const char16_t *map)
{
    QString result;
    decodeWith(bytes, map, result);
    return result;
}

} // namespace

void TAnsiCodec::decodeTo(const unsigned char *in, qsizetype n, char16_t *out, const char16_t *map)
{
    // Whole steps never reach past the text: only the rest needs the table loop.
    const qsizetype whole = n & ~qsizetype(15);
    decodePadded(in, whole, out, map);
    for (qsizetype i = whole; i < n; ++i)
        out[i] = map[in[i]];
}

const char16_t *TAnsiCodec::table()
{
    return tables().toUnicode.data();
}

const char16_t *TAnsiCodec::oemRepairTable()
{
    return tables().oem.data();
}

QString TAnsiCodec::decode(QByteArrayView bytes)
{
    return decodeWith(bytes, table());
}

QString TAnsiCodec::decodeOemRepaired(QByteArrayView bytes)
{
    return decodeWith(bytes, oemRepairTable());
}

void TAnsiCodec::decodeInto(QByteArrayView bytes, QString &out, bool oemRepair)
{
    decodeWith(bytes, oemRepair ? oemRepairTable() : table(), out);
}

int TAnsiCodec::byteOf(char16_t c)
{
    return tables().toByte[c];
}

const qint16 *TAnsiCodec::byteTable()
{
    return tables().toByte.data();
}

void TAnsiCodec::encodeAppend(QStringView text, QByteArray &out)
{
    const qint16 *map = tables().toByte.data();
    const qsizetype start = out.size();
    // Sized for the worst case of one byte per UTF-16 unit, then trimmed to what was written. The
    // result is shorter when a surrogate pair gave a single "?".
    out.resize(start + text.size());
    char *dst = out.data() + start;
    qsizetype written = 0;
    const char16_t *src = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = src[i];
        const qint16 b = map[c];
        if (b >= 0) {
            dst[written++] = char(b);
            continue;
        }
        // A surrogate pair is one character: one "?" for both halves.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
            ++i;
        dst[written++] = '?';
    }
    out.resize(start + written);
}

bool TAnsiCodec::fits(QStringView text)
{
    const qint16 *map = tables().toByte.data();
    const char16_t *src = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (map[src[i]] < 0)
            return false;
    return true;
}

TAnsiCodec::Fit TAnsiCodec::fit(QStringView text)
{
    Fit result;
    const qint16 *map = tables().toByte.data();
    const char16_t *src = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Finds the first unit without a byte; when there is none, the text fits and becomes is the
    // text itself.
    while (i < n && map[src[i]] >= 0)
        ++i;
    if (i == n) {
        result.becomes = text.toString();
        return result;
    }
    result.fits = false;
    result.becomes = decode(encode(text));
    for (; i < n; ++i) {
        if (map[src[i]] >= 0)
            continue;
        // A high surrogate followed by a low one counts as one two-unit character, and the
        // increment below skips its second half. A repeated character is recorded once.
        const qsizetype size = (QChar::isHighSurrogate(src[i]) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) ? 2 : 1;
        const QStringView character = text.mid(i, size);
        if (!result.lost.contains(character))
            result.lost += character;
        i += size - 1;
    }
    return result;
}

QByteArray TAnsiCodec::encode(QStringView text)
{
    QByteArray out;
    encodeAppend(text, out);
    return out;
}
