/*
 * Writes a native file: TLineSink turns each line into Windows-1252 items in a TItemBatch,
 * TLineScrambler turns the items into bytes, and write() appends them to m_file. After open(),
 * lines go into m_batch, and writeRecords() and submit() hand jobs to up to MaxThreads worker
 * threads. The workers encode in parallel but write strictly in the order of submission, taking
 * turns through m_turn under m_turnMutex. commit() or cancel() ends the write. When the file's
 * folder is read-only but the file itself is writable, the content is first written to the safety
 * folder and copied into the file at commit(), with a ".old" copy of the previous content kept
 * there.
 */
#include "TNativeFileWriter.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {
// Records encoded by a thread at a time.
constexpr qsizetype RecordsPerJob = 512;
// Batches waiting for the writing thread.
constexpr std::size_t BatchesBehind = 4;
// The size of the free list below depends on this cap too.
constexpr int MaxThreads = 2;
// Written bytes handed to the disk at a time, so that the final flush to the
// disk at commit() does not find the whole file still to write.
constexpr qint64 SyncBytes = 8 << 20;

// The test points.
std::atomic<qint64> spaceLimit = -1;
// Test point: when set, the target folder is treated as read-only.
std::atomic<bool> folderReadOnly = false;
// Test point: -1 means off; otherwise pauseCall runs once after this many bytes are written.
std::atomic<qint64> pauseAt = -1;
std::function<void()> pauseCall;

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Copies a file's content into another, existing one, in place.
bool rewriteInPlace(const QString &from, const QString &to, int &error, QString &text)
{
    QFile in(from);
    QFile out(to);
    // errno is cleared so that the error reported comes from these calls only; it may stay 0.
    errno = 0;
    // Truncate empties the target before the copy, so a failure later leaves it partly written;
    // copyInPlace() restores it from the safety copy for that reason.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = errno;
        text = in.isOpen() ? out.errorString() : in.errorString();
        return false;
    }
    QByteArray chunk;
    // Reads 1 MiB at a time; an empty read ends the copy.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        errno = 0;
        if (out.write(chunk) != chunk.size()) {
            error = errno;
            text = out.errorString();
            return false;
        }
    }
    errno = 0;
    // The content must be on the disk, not only handed to the system, before success is reported.
    if (!out.flush() || ::fsync(out.handle()) != 0) {
        error = errno;
        text = out.errorString();
        return false;
    }
    return true;
}
} // namespace

void TNativeFileWriter::setSpaceLimitForTests(qint64 bytes)
{
    spaceLimit = bytes;
}

void TNativeFileWriter::setFolderReadOnlyForTests(bool readOnly)
{
    folderReadOnly = readOnly;
}

void TNativeFileWriter::setPauseForTests(qint64 bytes, std::function<void()> pause)
{
    pauseCall = std::move(pause);
    pauseAt = bytes;
}

TNativeFileWriter::TNativeFileWriter(const QString &path, const QString &safetyFolder)
    : m_path(path)
    , m_safetyFolder(safetyFolder)
    , m_file(path)
{
}

QString TNativeFileWriter::safetyCopyPath() const
{
    // For example, path /a/x.dat and safety folder /s give /s/x.dat.old.
    return QDir(m_safetyFolder).filePath(QFileInfo(m_path).fileName() + QStringLiteral(".old"));
}

bool TNativeFileWriter::folderWritable() const
{
    return !folderReadOnly && QFileInfo(QFileInfo(m_path).absolutePath()).isWritable();
}

void TNativeFileWriter::noteFailure(int error, const QString &systemText)
{
    // m_file may name the file in the safety folder, so the disk-full message names the folder
    // actually being written.
    const QString folder = QFileInfo(m_file.fileName()).absolutePath();
    const QStorageInfo storage(folder);
    // A full disk is recognised from the error code or from a volume that reports no bytes left.
    m_diskFull = error == ENOSPC || error == EDQUOT || (storage.isValid() && storage.bytesAvailable() == 0);
    if (m_diskFull) {
        m_error = tr("Disque plein : il ne reste plus de place dans %1. Le fichier précédent est intact ; libérez "
                     "de la place puis enregistrez à nouveau.")
                      .arg(folder);
    } else {
        m_error = systemText;
    }
}

TNativeFileWriter::~TNativeFileWriter()
{
    if (m_file.isOpen())
        cancel();
}

bool TNativeFileWriter::open()
{
    // A write still open is abandoned before starting again.
    if (m_file.isOpen())
        cancel();
    m_batch.clear();
    m_error.clear();
    m_written = m_synced = 0;
    m_cancelled = false;
    m_writeFailed = false;
    m_inPlace = false;
    m_diskFull = false;
    m_lost.clear();
    // -1: lines written outside writeRecords() belong to no record.
    m_sink.setRecord(-1);
    m_file.setFileName(m_path);
    const QFileInfo target(m_path);
    // A device, a folder or anything else that is not a plain file is never
    // replaced by one.
    if (target.exists() && !target.isFile()) {
        m_error = tr("%1 n'est pas un fichier ordinaire : il ne sera pas remplacé.").arg(m_path);
        return false;
    }
    errno = 0;
    if (!folderReadOnly && m_file.open(QIODevice::WriteOnly))
        return true;
    // errno is taken before any other call can change it.
    const int error = errno;
    const QString systemText =
        folderReadOnly ? tr("Le dossier %1 est protégé en écriture.").arg(target.absolutePath()) : m_file.errorString();
    // The safety-folder route is taken only when a safety folder is set, the target is an existing
    // writable plain file and its folder is not writable; every other case is a plain failure.
    if (m_safetyFolder.isEmpty() || !target.isFile() || !target.isWritable() || folderWritable()) {
        noteFailure(error, systemText);
        return false;
    }
    // A read-only folder around a writable file: the new content goes into
    // the safety folder first, and into the file at commit().
    QDir().mkpath(m_safetyFolder);
    // For example, x.dat is written first as <safety folder>/x.dat.nouveau.
    m_file.setFileName(QDir(m_safetyFolder).filePath(target.fileName() + QStringLiteral(".nouveau")));
    errno = 0;
    if (!m_file.open(QIODevice::WriteOnly)) {
        noteFailure(errno, systemText + QLatin1Char('\n')
                               + tr("Aucune copie de sécurité ne peut être écrite dans %1 : %2")
                                     .arg(m_safetyFolder, m_file.errorString()));
        // m_file points back at the target, so a later open() starts from it.
        m_file.setFileName(m_path);
        return false;
    }
    m_inPlace = true;
    return true;
}

bool TNativeFileWriter::copyInPlace()
{
    const QString written = m_file.fileName();
    const QString safety = safetyCopyPath();
    // QFile::copy does not overwrite an existing file, so an older safety copy is removed first.
    QFile::remove(safety);
    if (!QFile::copy(m_path, safety)) {
        m_error = tr("Aucune copie de sécurité de %1 n'a pu être faite dans %2 : le fichier n'a pas été modifié.")
                      .arg(m_path, m_safetyFolder);
        QFile::remove(written);
        return false;
    }
    int error = 0;
    QString text;
    if (!rewriteInPlace(written, m_path, error, text)) {
        m_file.setFileName(m_path);
        noteFailure(error, text);
        int ignored = 0;
        QString ignoredText;
        // The target may now be half rewritten; it is restored from the safety copy, and if that
        // fails too, the message says where the previous content is.
        if (!rewriteInPlace(safety, m_path, ignored, ignoredText))
            m_error += QLatin1Char('\n') + tr("Le contenu précédent est conservé dans %1.").arg(safety);
        QFile::remove(written);
        return false;
    }
    QFile::remove(written);
    return true;
}

void TLineSink::writeLine(QStringView text)
{
    const qsizetype n = text.size();
    // One item per UTF-16 unit, plus one for the line end.
    quint16 *p = m_batch.room(n + 1);
    const char16_t *src = text.utf16();
    // Most characters are their own byte in Windows-1252: all but 0x80 to
    // 0x9F and those past 0xFF. One pass copies them and notes any other;
    // the table then takes the line again.
    unsigned others = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned c = src[i];
        p[i] = quint16(c);
        // Flags units above 0xFF and those from 0x80 to 0x9F. For example, 0xE9 gives 0, while
        // 0x20AC gives 0x2000.
        others |= (c & 0xFF00u) | unsigned((c & 0xFFE0u) == 0x80u);
    }
    quint16 *end = p + n;
    if (others) {
        static const qint16 *const map = TAnsiCodec::byteTable();
        bool lost = false;
        end = p;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = src[i];
            qint16 b = map[c];
            if (b < 0) {
                // A surrogate pair is one character: one "?" for both halves.
                if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
                    ++i;
                b = '?';
                lost = true;
            }
            *end++ = uchar(b);
        }
        // The whole line is recorded with its record number, and only when a list was given.
        if (lost && m_lost)
            m_lost->append(TLostText{m_record, text.toString()});
    }
    *end++ = TLineScrambler::LineEnd;
    m_batch.commit(end);
}

void TLineSink::writeLine(qint64 number)
{
    // Room for the 20 digits of the largest magnitude and a sign.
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
    // Threads are started only for more than RecordsPerJob records.
    if (m_threads.empty() && (count <= RecordsPerJob || !startThreads())) {
        // A small file, or no thread to be had: here and now.
        for (qsizetype i = 0; i < count; ++i) {
            m_sink.setRecord(i);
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
        // Each job covers [first, min(count, first + 512)). For example, 1300 records give 0–512,
        // 512–1024 and 1024–1300.
        Job job{m_free->tryPop().value_or(TItemBatch()), m_submitted++, first, qMin(count, first + RecordsPerJob)};
        job.batch.clear();
        m_jobs->push(std::move(job));
        progress(m_recordsWritten.load());
    }
    // The threads are done with the records once their last batch is written.
    std::unique_lock lock(m_turnMutex);
    // Every submitted job must have taken its turn; progress is reported at each change, with the
    // lock released during the call.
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
        // Once an error is noted, nothing more is written.
        if (m_error.isEmpty())
            write(m_out, scramble(m_batch, m_out));
        m_batch.clear();
        return;
    }
    // An empty record range means this job only scrambles and writes the batch.
    m_jobs->push(Job{std::move(m_batch), m_submitted++, 0, 0});
    m_batch = m_free->tryPop().value_or(TItemBatch());
    m_batch.clear();
}

bool TNativeFileWriter::startThreads()
{
    if (!nativeFileThreadsAllowed())
        return false;
    // One or two threads; a hardware_concurrency() of 0 gives one.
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
        // After a cancel or a write failure, jobs still take their turn but are neither encoded
        // nor written, so m_turn keeps advancing and writeRecords() is not left waiting.
        const bool skip = m_cancelled.load() || m_writeFailed.load();
        QList<TLostText> lost;
        if (!skip && job->endRecord > job->firstRecord) {
            TLineSink sink(job->batch, &lost);
            for (qsizetype i = job->firstRecord; i < job->endRecord; ++i) {
                sink.setRecord(i);
                (*m_recordWriter)(i, sink);
            }
        }
        const qsizetype size = skip ? 0 : scramble(job->batch, out);
        std::unique_lock lock(m_turnMutex);
        // Encoding runs in parallel, but writing follows job->order.
        m_turnChanged.wait(lock, [&] { return m_turn == job->order; });
        // Checked again under the lock: an earlier turn may have failed after this job began.
        if (!skip && !m_writeFailed.load())
            write(out, size);
        m_lost += lost;
        ++m_turn;
        m_recordsWritten += job->endRecord - job->firstRecord;
        m_turnChanged.notify_all();
        lock.unlock();
        job->batch.clear();
        // The cleared batch goes back to the free list for the next job.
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
    // Simulated full disk for tests.
    if (spaceLimit >= 0 && m_written + size > spaceLimit) {
        noteFailure(ENOSPC, systemErrorText(ENOSPC));
        m_writeFailed = true;
        return;
    }
    errno = 0;
    if (m_file.write(bytes.constData(), size) != size) {
        noteFailure(errno, m_file.errorString());
        m_writeFailed = true;
        return;
    }
    m_written += size;
    if (pauseAt >= 0 && m_written >= pauseAt && pauseCall) {
        pauseAt = -1;
        pauseCall();
    }
#ifdef Q_OS_LINUX
    // Every 8 MiB, the unsynced range is flushed and its write to the disk is started without
    // waiting.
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
    // Closing the queue ends each worker's loop once pop() gives nothing more.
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
    // The last lines still in m_batch go out before the threads stop.
    if (!m_batch.isEmpty()) {
        if (!m_threads.empty())
            submit();
        else
            write(m_out, scramble(m_batch, m_out));
    }
    stopThreads();
    m_batch.clear();
    // On any earlier error, the partial write is discarded and the previous file stays as it was.
    if (!m_error.isEmpty()) {
        m_file.cancelWriting();
        m_file.commit();
        return false;
    }
    errno = 0;
    if (!m_file.commit()) {
        noteFailure(errno, m_file.errorString());
        // In the safety-folder case, the temporary file is removed.
        if (m_inPlace)
            QFile::remove(m_file.fileName());
        return false;
    }
    // The temporary file is complete; only now is it copied into the target.
    if (m_inPlace && !copyInPlace())
        return false;
    return true;
}

void TNativeFileWriter::cancel()
{
    // Set before the join, so workers skip the jobs still waiting.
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
