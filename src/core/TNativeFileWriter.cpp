#include "TNativeFileWriter.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

#include <system_error>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {
// Records encoded by a thread at a time.
constexpr qsizetype RecordsPerJob = 512;
// Batches waiting for the writing thread.
constexpr std::size_t BatchesBehind = 4;
constexpr int MaxThreads = 2;
// Written bytes handed to the disk at a time, so that the final flush to the
// disk at commit() does not find the whole file still to write.
constexpr qint64 SyncBytes = 8 << 20;
} // namespace

TNativeFileWriter::TNativeFileWriter(const QString &path)
    : m_file(path)
{
}

TNativeFileWriter::~TNativeFileWriter()
{
    if (m_file.isOpen())
        cancel();
}

bool TNativeFileWriter::open()
{
    if (m_file.isOpen())
        cancel();
    m_batch.clear();
    m_error.clear();
    m_written = m_synced = 0;
    m_cancelled = false;
    m_writeFailed = false;
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void TLineSink::writeLine(QStringView text)
{
    const qsizetype n = text.size();
    quint16 *p = m_batch.room(n + 1);
    const char16_t *src = text.utf16();
    // Most characters are their own byte in Windows-1252: all but 0x80 to
    // 0x9F and those past 0xFF. One pass copies them and notes any other;
    // the table then takes the line again.
    unsigned others = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = src[i];
        p[i] = quint16(c);
        others |= (c & 0xFF00u) | unsigned((c & 0xFFE0u) == 0x80u);
    }
    quint16 *end = p + n;
    if (others) {
        static const qint16 *const map = TAnsiCodec::byteTable();
        end = p;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = src[i];
            qint16 b = map[c];
            if (b < 0) {
                // A surrogate pair is one character: one "?" for both halves.
                if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
                    ++i;
                b = '?';
            }
            *end++ = uchar(b);
        }
    }
    *end++ = TLineScrambler::LineEnd;
    m_batch.commit(end);
}

void TLineSink::writeLine(qint64 number)
{
    char digits[24];
    char *end = digits + sizeof digits;
    char *p = end;
    // In unsigned arithmetic, so that the smallest number has its digits too.
    quint64 magnitude = number < 0 ? 0 - quint64(number) : quint64(number);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (number < 0)
        *--p = '-';
    writeRawLine(QByteArrayView(p, end - p));
}

void TNativeFileWriter::writeRecords(qsizetype count, const RecordWriter &writeRecord,
                                     const std::function<void(qsizetype)> &progress)
{
    if (count <= 0 || !m_file.isOpen())
        return;
    if (m_threads.empty() && (count <= RecordsPerJob || !startThreads())) {
        // A small file, or no thread to be had: here and now.
        for (qsizetype i = 0; i < count; ++i) {
            writeRecord(i, m_sink);
            lineWritten();
            progress(i + 1);
        }
        return;
    }
    // What was written before goes first.
    if (!m_batch.isEmpty())
        submit();
    m_recordWriter = &writeRecord;
    m_recordsWritten = 0;
    for (qsizetype first = 0; first < count; first += RecordsPerJob) {
        Job job{m_free->tryPop().value_or(TItemBatch()), m_submitted++, first, qMin(count, first + RecordsPerJob)};
        job.batch.clear();
        m_jobs->push(std::move(job));
        progress(m_recordsWritten.load());
    }
    // The threads are done with the records once their last batch is written.
    std::unique_lock lock(m_turnMutex);
    while (m_turn < m_submitted) {
        m_turnChanged.wait(lock);
        lock.unlock();
        progress(m_recordsWritten.load());
        lock.lock();
    }
    lock.unlock();
    m_recordWriter = nullptr;
    progress(m_recordsWritten.load());
}

void TNativeFileWriter::submit()
{
    if (!m_file.isOpen())
        return;
    if (m_threads.empty() && !startThreads()) {
        if (m_error.isEmpty())
            write(m_out, scramble(m_batch, m_out));
        m_batch.clear();
        return;
    }
    m_jobs->push(Job{std::move(m_batch), m_submitted++, 0, 0});
    m_batch = m_free->tryPop().value_or(TItemBatch());
    m_batch.clear();
}

bool TNativeFileWriter::startThreads()
{
    if (!nativeFileThreadsAllowed())
        return false;
    const int count = qBound(1, int(std::thread::hardware_concurrency()), MaxThreads);
    m_jobs = std::make_unique<TBatchQueue<Job>>(BatchesBehind);
    // Never full: no more batches than it holds are ever out at once.
    m_free = std::make_unique<TBatchQueue<TItemBatch>>(BatchesBehind + 2 * MaxThreads + 2);
    m_submitted = m_turn = 0;
    try {
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
    } catch (const std::system_error &) {
        // Fewer threads, or none: then the caller does the work.
    }
    if (m_threads.empty()) {
        m_jobs.reset();
        m_free.reset();
        return false;
    }
    return true;
}

void TNativeFileWriter::work()
{
    QByteArray out;
    while (std::optional<Job> job = m_jobs->pop()) {
        const bool skip = m_cancelled.load() || m_writeFailed.load();
        if (!skip && job->endRecord > job->firstRecord) {
            TLineSink sink(job->batch);
            for (qsizetype i = job->firstRecord; i < job->endRecord; ++i)
                (*m_recordWriter)(i, sink);
        }
        const qsizetype size = skip ? 0 : scramble(job->batch, out);
        std::unique_lock lock(m_turnMutex);
        m_turnChanged.wait(lock, [&] { return m_turn == job->order; });
        if (!skip && !m_writeFailed.load())
            write(out, size);
        ++m_turn;
        m_recordsWritten += job->endRecord - job->firstRecord;
        m_turnChanged.notify_all();
        lock.unlock();
        job->batch.clear();
        m_free->push(std::move(job->batch));
    }
}

qsizetype TNativeFileWriter::scramble(const TItemBatch &batch, QByteArray &out)
{
    // At most two bytes an item.
    if (out.size() < 2 * batch.size())
        out.resize(2 * batch.size());
    auto *start = reinterpret_cast<unsigned char *>(out.data());
    return TLineScrambler::scrambleItems(batch.data(), batch.size(), start) - start;
}

void TNativeFileWriter::write(const QByteArray &bytes, qsizetype size)
{
    if (m_file.write(bytes.constData(), size) != size) {
        m_error = m_file.errorString();
        m_writeFailed = true;
        return;
    }
    m_written += size;
#ifdef Q_OS_LINUX
    if (m_written - m_synced >= SyncBytes && m_file.flush()) {
        // Start writing to the disk now, without waiting for it.
        ::sync_file_range(m_file.handle(), m_synced, m_written - m_synced, SYNC_FILE_RANGE_WRITE);
        m_synced = m_written;
    }
#endif
}

void TNativeFileWriter::stopThreads()
{
    if (m_threads.empty())
        return;
    m_jobs->close();
    for (std::thread &t : m_threads)
        t.join();
    m_threads.clear();
    m_jobs.reset();
    m_free.reset();
}

bool TNativeFileWriter::commit()
{
    if (!m_file.isOpen())
        return false;
    if (!m_batch.isEmpty()) {
        if (!m_threads.empty())
            submit();
        else
            write(m_out, scramble(m_batch, m_out));
    }
    stopThreads();
    m_batch.clear();
    if (!m_error.isEmpty()) {
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    if (!m_file.commit()) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void TNativeFileWriter::cancel()
{
    m_cancelled = true;
    stopThreads();
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
    m_batch.clear();
    m_out.clear();
}

QString TNativeFileWriter::errorString() const
{
    return m_error;
}
