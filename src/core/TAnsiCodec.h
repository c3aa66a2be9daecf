#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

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

    // Characters without a byte in the code page become "?" (one per
    // character, a surrogate pair included).
    static QByteArray encode(QStringView text);
    static void encodeAppend(QStringView text, QByteArray &out);

    // The byte of a character, or -1 when the code page has none.
    static int byteOf(char16_t c);
    // The same for every UTF-16 code unit (65536 entries).
    static const qint16 *byteTable();
};
