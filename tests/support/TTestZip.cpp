/*
 * Builds a ZIP archive in memory, all numbers little-endian. For each entry it writes a local
 * header, the name and the data, while a matching central-directory record gathers separately. The
 * central directory and the end record follow the last entry. Deflated data is Qt's zlib output
 * with the zlib framing cut off.
 */
#include "TTestZip.h"

#include <QtEndian>

#include <array>

namespace {

// Writes the low 16 bits, low byte first: 0x1234 gives the bytes 0x34, 0x12.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Raw deflate data: zlib's stream without its 2-byte header and 4-byte check.
QByteArray rawDeflate(const QByteArray &data)
{
    // qCompress gives a 4-byte length, the 2-byte zlib header, the deflate data and a 4-byte
    // check. For a 100-byte result, 90 bytes are kept, starting at offset 6.
    const QByteArray z = qCompress(data, 9); // 4-byte length, then the zlib stream
    return z.mid(4 + 2, z.size() - 4 - 2 - 4);
}

} // namespace

// The table-driven reflected CRC-32 that ZIP uses: start with all bits set and invert at the end.
// The table is built once, on the first call.
quint32 TTestZip::crc32(const QByteArray &bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ quint8(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray TTestZip::archive(const QList<TTestZipEntry> &entries)
{
    QByteArray out;
    QByteArray central;
    for (const TTestZipEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray data = entry.deflate ? rawDeflate(entry.data) : entry.data;
        // The CRC is always over the uncompressed data unless the entry gives its own. The sizes
        // written are the stored size, then the uncompressed size.
        const quint32 crc = entry.crc.value_or(crc32(entry.data));
        // The offset is taken before the local header is written, so the central record points at
        // that header.
        const quint32 offset = quint32(out.size());
        const quint16 method = entry.deflate ? 8 : 0;
        const quint16 flags = 0x0800; // UTF-8 names
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, flags);
        put16(out, method);
        put16(out, 0);      // time
        put16(out, 0x5921); // date: 2024-09-01
        put32(out, crc);
        put32(out, quint32(data.size()));
        put32(out, quint32(entry.data.size()));
        put16(out, quint32(name.size()));
        put16(out, 0);
        out += name;
        out += data;

        put32(central, 0x02014b50);
        put16(central, (3 << 8) | 20); // made on Unix
        put16(central, 20);
        put16(central, flags);
        put16(central, method);
        put16(central, 0);
        put16(central, 0x5921);
        put32(central, crc);
        put32(central, quint32(data.size()));
        put32(central, quint32(entry.data.size()));
        put16(central, quint32(name.size()));
        put16(central, 0); // extra
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        // The mode fills the high 16 bits of the external attributes, read as a Unix mode because
        // the made-by field says Unix. The default 0100644 is a regular file with mode 644.
        put32(central, entry.unixMode << 16);
        put32(central, offset);
        central += name;
    }
    const quint32 centralOffset = quint32(out.size());
    out += central;
    // End record: both disk numbers 0, the entry count for this disk and in total, the central
    // directory's size and offset, and no comment.
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}
