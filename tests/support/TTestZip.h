#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Writes ZIP archives for tests, byte by byte, so that a test can make the
// archives a careful writer never would: hostile names, links, wrong CRCs.
struct TTestZipEntry
{
    QString name;
    QByteArray data;
    bool deflate = true;
    quint32 unixMode = 0100644;           // the high half of the external attributes
    std::optional<quint32> crc;            // written instead of the real CRC-32
};

namespace TTestZip {

QByteArray archive(const QList<TTestZipEntry> &entries);
quint32 crc32(const QByteArray &bytes);

} // namespace TTestZip
