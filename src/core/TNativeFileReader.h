#pragma once

#include "core/TBatchQueue.h"
#include "core/TLineBatch.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <thread>

// Reads a native file line by line: each line is cut at CR, LF or CR LF,
// unscrambled (TLineScrambler) and decoded from Windows-1252 (TAnsiCodec).
// A space escapes the byte after it, so a line end is only a CR or LF that no
// space precedes. Past the end of the file every read gives an empty line.
//
// The file is read in fixed-size blocks and unscrambled in batches of lines.
// The first batch is small and read at once (a caller after the header only
// reads no more); past it, a thread of the reader unscrambles the next
// batches while the caller goes through the current one, a few batches
// ahead at most. Memory stays bounded by those batches and the longest line,
// whatever the size of the file.
class TNativeFileReader
{
public:
    // Lines longer than maxLineLength bytes keep their first maxLineLength
    // bytes; the rest is read and dropped.
    explicit TNativeFileReader(const QString &path, qsizetype maxLineLength = 64 << 20);
    ~TNativeFileReader();
    TNativeFileReader(const TNativeFileReader &) = delete;
    TNativeFileReader &operator=(const TNativeFileReader &) = delete;

    // False when the file cannot be opened.
    bool open();
    void close();
    QString errorString() const;
    qint64 size() const { return m_size; }

    // True when no line is left to read. Asked by a reader that still
    // expects lines, so it counts for endMet().
    bool atEnd();
    // The same, asked from outside a record: it does not count for endMet().
    bool noLineLeft();
    // True when reading stopped on an input/output error (known once the
    // end is reached).
    bool failed() const { return m_failed; }
    // Lines read so far.
    qint64 lineNumber() const { return m_lineNumber; }
    // True once a read found no line left or atEnd() answered true: a
    // reader that only asks atEnd() while it still expects lines learns
    // from it that the file stopped short.
    bool endMet() const { return m_endMet; }
    // True when the file's last line has no line end: the file was cut inside
    // that line (known once the end is reached).
    bool endsInsideLine() const { return m_endsInsideLine; }

    // The next line, decoded; with oemRepair the bytes 0x80 to 0x9A are read
    // as the accented letters of the old DOS code page.
    QString readLine(bool oemRepair = false);
    // The same into `out`, reusing its storage.
    void readLine(QString &out, bool oemRepair = false);
    // The plain bytes of the next line (valid until the next read).
    const QByteArray &readRawLine();
    // The same without a copy: a view into the reader, valid until the next
    // read, with TLineBatch::Padding readable bytes after it.
    QByteArrayView readLineBytes()
    {
        ++m_lineNumber;
        if (m_index < m_current.lineCount())
            return m_current.line(m_index++);
        return readLineFromNextBatch();
    }
    void skipLine() { readLineBytes(); }

private:
    class Source;

    // The next batch with lines into m_next; false at the end of the file.
    bool fetch();
    void startThread();
    QByteArrayView readLineFromNextBatch();
    void stopThread();
    void recycle(TLineBatch &&batch);

    QFile m_file;
    const qsizetype m_maxLineLength;
    qint64 m_size = 0;
    std::unique_ptr<Source> m_source;
    std::thread m_thread;
    std::unique_ptr<TBatchQueue<TLineBatch>> m_full;
    std::unique_ptr<TBatchQueue<TLineBatch>> m_free;
    bool m_sourceDone = true;
    bool m_readAtOnce = false; // no thread: every batch read by the caller
    bool m_failed = false;
    bool m_endMet = false;
    bool m_endsInsideLine = false;
    QString m_error;

    TLineBatch m_current;
    qsizetype m_index = 0; // the next line of m_current
    TLineBatch m_next;
    bool m_hasNext = false;
    qint64 m_lineNumber = 0;
    QByteArray m_plain;
};
