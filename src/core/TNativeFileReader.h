#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// Reads a native file line by line: each line is cut at CR, LF or CR LF,
// unscrambled (TLineScrambler) and decoded from Windows-1252 (TAnsiCodec).
// The file is read in fixed-size blocks, so memory stays bounded by the
// longest line whatever the size of the file. A space escapes the byte after
// it, so a line end is only a CR or LF that no space precedes.
// Past the end of the file every read gives an empty line.
class TNativeFileReader
{
public:
    // Lines longer than maxLineLength bytes keep their first maxLineLength
    // bytes; the rest is read and dropped.
    explicit TNativeFileReader(const QString &path, qsizetype maxLineLength = 64 << 20);

    // False when the file cannot be opened.
    bool open();
    void close();
    QString errorString() const { return m_file.errorString(); }
    qint64 size() const { return m_file.size(); }

    // True when no byte is left to read.
    bool atEnd();
    // True when reading stopped on an input/output error.
    bool failed() const { return m_failed; }
    // Lines read so far.
    qint64 lineNumber() const { return m_lineNumber; }

    // The next line, decoded; with oemRepair the bytes 0x80 to 0x9A are read
    // as the accented letters of the old DOS code page.
    QString readLine(bool oemRepair = false);
    // The same into `out`, reusing its storage.
    void readLine(QString &out, bool oemRepair = false);
    // The plain bytes of the next line (valid until the next read).
    const QByteArray &readRawLine();
    // The same without a copy: a view into the reader, valid until the next read.
    QByteArrayView readLineBytes();
    void skipLine() { readLineBytes(); }

private:
    bool fill();
    // Room for `needed` bytes of line, keeping the first `keep`.
    void growLine(qsizetype needed, qsizetype keep);

    QFile m_file;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    bool m_failed = false;
    qint64 m_lineNumber = 0;
    std::unique_ptr<unsigned char[]> m_line; // the line being read
    qsizetype m_lineCapacity = 0;
    QByteArray m_plain;
    qsizetype m_maxLineLength;
};
