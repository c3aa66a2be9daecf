#pragma once

#include "core/TBatchQueue.h"
#include "core/TLineBatch.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringView>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Encodes lines into a batch of plain lines: Windows-1252, one byte per
// character, "?" for a character the code page does not have.
class TLineSink
{
public:
    explicit TLineSink(TLineBatch &batch)
        : m_batch(batch)
    {
    }

    void writeLine(QStringView text);
    void writeLine(const QString &text) { writeLine(QStringView(text)); }
    void writeLine(qint64 number);
    // Plain bytes, already in the file's code page.
    void writeRawLine(QByteArrayView plain) { m_batch.appendLine(plain); }

private:
    TLineBatch &m_batch;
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
class TNativeFileWriter
{
public:
    explicit TNativeFileWriter(const QString &path);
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

private:
    // A batch of lines to write, with the records it is still to receive.
    struct Job
    {
        TLineBatch batch;
        qint64 order = 0;
        qsizetype firstRecord = 0;
        qsizetype endRecord = 0;
    };

    void lineWritten()
    {
        if (m_batch.byteCount() >= BatchBytes)
            submit();
    }

    // Hands the full batch over to the writing threads.
    void submit();
    void startThreads();
    void stopThreads();
    void work();
    // Scrambles a batch into `out`; returns its size.
    static qsizetype scramble(const TLineBatch &batch, QByteArray &out);
    // Writes scrambled bytes out. On the writing threads while they run, one
    // at a time and in the order of the batches.
    void write(const QByteArray &bytes, qsizetype size);

    static constexpr qsizetype BatchBytes = 512 << 10;

    QSaveFile m_file;
    TLineBatch m_batch;
    TLineSink m_sink{m_batch};
    const RecordWriter *m_recordWriter = nullptr;
    std::atomic<qsizetype> m_recordsWritten = 0;
    std::vector<std::thread> m_threads;
    std::unique_ptr<TBatchQueue<Job>> m_jobs;
    std::unique_ptr<TBatchQueue<TLineBatch>> m_free;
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
