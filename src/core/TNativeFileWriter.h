#pragma once

#include "core/TBatchQueue.h"
#include "core/TLineScrambler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Plain lines waiting to be scrambled, as TLineScrambler::scrambleItems()
// takes them: the bytes of each line, then a line end.
class TItemBatch
{
public:
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const quint16 *data() const { return m_items.get(); }
    void clear() { m_size = 0; }

    // Room for n more items, valid until the next change.
    quint16 *room(qsizetype n)
    {
        if (m_size + n > m_capacity)
            grow(m_size + n);
        return m_items.get() + m_size;
    }
    // Keeps the items up to `end`, a pointer into the room last given.
    void commit(const quint16 *end) { m_size = end - m_items.get(); }

private:
    void grow(qsizetype needed)
    {
        const qsizetype capacity = qMax(needed, qMax<qsizetype>(2 * m_capacity, 4096));
        std::unique_ptr<quint16[]> items(new quint16[size_t(capacity)]);
        std::copy_n(m_items.get(), m_size, items.get());
        m_items = std::move(items);
        m_capacity = capacity;
    }

    std::unique_ptr<quint16[]> m_items;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
};

// A text written with characters the code page does not have (they become
// "?"), and the record it belongs to (-1: the lines before the records).
struct TLostText
{
    qsizetype record = -1;
    QString text;
};

// Encodes lines into a batch: Windows-1252, one byte per character, "?" for
// a character the code page does not have.
class TLineSink
{
public:
    explicit TLineSink(TItemBatch &batch, QList<TLostText> *lost = nullptr)
        : m_batch(batch)
        , m_lost(lost)
    {
    }

    // The record the next lines belong to, for the lost texts.
    void setRecord(qsizetype record) { m_record = record; }

    void writeLine(QStringView text);
    void writeLine(const QString &text) { writeLine(QStringView(text)); }
    void writeLine(qint64 number);
    // Plain bytes, already in the file's code page.
    void writeRawLine(QByteArrayView plain)
    {
        quint16 *p = m_batch.room(plain.size() + 1);
        p = std::copy(reinterpret_cast<const uchar *>(plain.data()),
                      reinterpret_cast<const uchar *>(plain.data()) + plain.size(), p);
        *p++ = TLineScrambler::LineEnd;
        m_batch.commit(p);
    }

private:
    TItemBatch &m_batch;
    QList<TLostText> *m_lost;
    qsizetype m_record = -1;
};

// Writes a native file: every line encoded in Windows-1252 (TAnsiCodec),
// scrambled (TLineScrambler) and ended by CR LF. The new content goes to a
// temporary file beside the target, which replaces the target only when
// commit() succeeds: a crash, a kill or a full disk leaves the previous file
// whole.
//
// Lines are encoded as they come into batches of plain lines. A small file
// is scrambled and written at commit(); past the first full batch, threads
// of the writer scramble the batches while the caller fills the next ones, a
// few batches behind at most, and write them out in their order.
//
// When the file's folder does not let a new file be created there but the
// file itself may be written (a read-only folder), and a safety folder is
// given, the new content is first written whole into the safety folder; at
// commit() the previous content is copied there too, and only then is the
// file rewritten in place. Should that fail, the previous content is put
// back; the copy stays in the safety folder either way.
class TNativeFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(TNativeFileWriter)

public:
    explicit TNativeFileWriter(const QString &path, const QString &safetyFolder = QString());
    ~TNativeFileWriter();
    TNativeFileWriter(const TNativeFileWriter &) = delete;
    TNativeFileWriter &operator=(const TNativeFileWriter &) = delete;

    bool open();
    void writeLine(QStringView text)
    {
        m_sink.writeLine(text);
        lineWritten();
    }
    void writeLine(const QString &text) { writeLine(QStringView(text)); }
    // The record the next lines belong to, for lostTexts().
    void beginRecord(qsizetype record) { m_sink.setRecord(record); }
    void writeLine(qint64 number)
    {
        m_sink.writeLine(number);
        lineWritten();
    }
    // Plain bytes, already in the file's code page.
    void writeRawLine(QByteArrayView plain)
    {
        m_sink.writeRawLine(plain);
        lineWritten();
    }

    using RecordWriter = std::function<void(qsizetype index, TLineSink &out)>;
    // Writes `count` records after the lines written so far, record i being
    // the lines writeRecord(i, out) gives. It is called on the writer's
    // threads, for several records at once: it may only read what does not
    // change until this returns. progress(done) is called on the calling
    // thread, with the records written so far.
    void writeRecords(qsizetype count, const RecordWriter &writeRecord,
                      const std::function<void(qsizetype done)> &progress);
    // Writes what is left and puts the file in place. False on any error,
    // in which case the previous file is untouched.
    bool commit();
    // Drops everything written; the previous file is untouched.
    void cancel();
    QString errorString() const;
    // The last error came from a full disk (or an exhausted quota).
    bool diskFull() const { return m_diskFull; }
    // The file is being written in place (see above).
    bool inPlace() const { return m_inPlace; }
    // Where the previous content is kept while writing in place.
    QString safetyCopyPath() const;

    // The texts written so far that lost characters, in the order of the
    // records. Known before commit(), so the caller may still cancel().
    const QList<TLostText> &lostTexts() const { return m_lost; }

    // Test points. Writing fails as on a full disk once `bytes` have been
    // written (-1: never).
    static void setSpaceLimitForTests(qint64 bytes);
    // The folder of every file is taken as not writable.
    static void setFolderReadOnlyForTests(bool readOnly);
    // Once `bytes` have been written into a file, pause() is called, once.
    static void setPauseForTests(qint64 bytes, std::function<void()> pause);

private:
    // A batch of lines to write, with the records it is still to receive.
    struct Job
    {
        TItemBatch batch;
        qint64 order = 0;
        qsizetype firstRecord = 0;
        qsizetype endRecord = 0;
    };

    void lineWritten()
    {
        if (m_batch.size() >= BatchItems)
            submit();
    }

    // Hands the full batch over to the writing threads.
    void submit();
    // False when no thread could be started.
    bool startThreads();
    void stopThreads();
    void work();
    // Scrambles a batch into `out`; returns its size.
    static qsizetype scramble(const TItemBatch &batch, QByteArray &out);
    // Writes scrambled bytes out. On the writing threads while they run, one
    // at a time and in the order of the batches.
    void write(const QByteArray &bytes, qsizetype size);
    // Records why writing failed: the error text, and whether the disk is full.
    void noteFailure(int error, const QString &systemText);
    bool folderWritable() const;
    // Puts the content written in the safety folder into the file itself.
    bool copyInPlace();

    // Items gathered before a batch is handed over.
    static constexpr qsizetype BatchItems = 512 << 10;

    QString m_path;
    QString m_safetyFolder;
    QSaveFile m_file;
    bool m_inPlace = false;
    bool m_diskFull = false;
    QList<TLostText> m_lost;
    TItemBatch m_batch;
    TLineSink m_sink{m_batch, &m_lost};
    const RecordWriter *m_recordWriter = nullptr;
    std::atomic<qsizetype> m_recordsWritten = 0;
    std::vector<std::thread> m_threads;
    std::unique_ptr<TBatchQueue<Job>> m_jobs;
    std::unique_ptr<TBatchQueue<TItemBatch>> m_free;
    qint64 m_submitted = 0;
    std::atomic<bool> m_cancelled = false;
    std::atomic<bool> m_writeFailed = false;
    // The batch whose turn it is to be written.
    std::mutex m_turnMutex;
    std::condition_variable m_turnChanged;
    qint64 m_turn = 0;
    // Changed by one writing thread at a time (in turn) while they run.
    qint64 m_written = 0;
    qint64 m_synced = 0;
    QString m_error;
    QByteArray m_out; // for a file written without the threads
};
