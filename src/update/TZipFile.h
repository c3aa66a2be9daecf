#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class QuaZip;

// The upgrade's archive: a ZIP file of plain program files, read through
// QuaZip. Every entry is checked when the archive is opened: a name with a
// folder part, "." or "..", an absolute path, a drive, a control character,
// a link, a folder, an encrypted entry, a method other than stored or
// deflated, a name given twice or a size past the limit makes the whole
// archive refused, so that nothing of it is ever written. Extracting checks
// the size and the CRC-32 of what comes out.
class TZipFile
{
public:
    struct Entry
    {
        QString name;
        quint32 crc = 0;
        qint64 size = 0;           // uncompressed
        quint32 unixMode = 0;      // permission bits the archive gives, 0 when none
    };
    struct Limits
    {
        int maxEntries = 4096;
        qint64 maxEntryBytes = qint64(512) << 20;
        qint64 maxTotalBytes = qint64(1) << 30;
    };

    TZipFile();
    ~TZipFile();
    TZipFile(const TZipFile &) = delete;
    TZipFile &operator=(const TZipFile &) = delete;

    void setLimits(const Limits &limits) { m_limits = limits; }

    // Reads the archive's directory and checks every entry; false with
    // error() set when the file is no archive or holds a refused entry.
    bool open(const QString &fileName);
    void close();
    int count() const { return int(m_entries.size()); }
    const Entry &entry(int index) const { return m_entries.at(index); }
    const QList<Entry> &entries() const { return m_entries; }

    // The entry's uncompressed bytes; false with error() set: "Index out of
    // range.", "CRC Error in "NAME".", or why the data could not be read.
    bool extract(int index, QByteArray &bytes);
    const QString &error() const { return m_error; }

    // Whether an entry's name may be written as a file of the program folder.
    static bool isPlainName(const QString &name);

private:
    bool refuse(const QString &error);

    std::unique_ptr<QuaZip> m_zip;
    QList<Entry> m_entries;
    Limits m_limits;
    QString m_error;
    int m_current = -1; // the entry the archive stands on
};
