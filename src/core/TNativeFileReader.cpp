#include "TNativeFileReader.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

#include <cstring>
#include <system_error>

namespace {
constexpr qsizetype BlockSize = 1 << 20;
// Plain bytes in the first batch, read at once, then in each later one.
constexpr qsizetype FirstBatchBytes = 16 << 10;
constexpr qsizetype BatchBytes = 512 << 10;
// Batches unscrambled ahead of the caller.
constexpr std::size_t BatchesAhead = 3;
} // namespace

// The file's bytes, cut into lines and unscrambled. Used by one thread at a
// time: the caller's for the first batch, then the reader's own. A line may
// run over several blocks: where it stands is kept between them.
class TNativeFileReader::Source
{
public:
    // fileSize: the file's size when known (0 otherwise): a small file is
    // read into a block of its own size rather than of BlockSize.
    Source(QFile &file, qsizetype maxLineLength, qint64 fileSize)
        : m_file(file)
        , m_maxLineLength(maxLineLength)
        , m_blockSize(fileSize > 0 ? qsizetype(qBound<qint64>(4096, fileSize + 1, BlockSize)) : BlockSize)
    {
    }

    // Lines into `batch` until it holds `target` bytes; false once the file
    // has no line left (the batch may still have received some).
    bool readBatch(TLineBatch &batch, qsizetype target);

    bool failed() const { return m_failed; }
    bool endsInsideLine() const { return m_endsInsideLine; }
    QString errorString() const { return m_failed ? m_file.errorString() : QString(); }

private:
    bool fill();

    QFile &m_file;
    const qsizetype m_maxLineLength;
    const qsizetype m_blockSize;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qsizetype m_end = 0;
    bool m_eof = false;
    bool m_failed = false;
    bool m_endsInsideLine = false;

    // The line being read.
    qsizetype m_length = 0;
    quint16 m_key = TLineScrambler::StartKey;
    bool m_open = false;      // a byte of it was read
    bool m_escaped = false;   // after an escaping space
    bool m_escapedCr = false; // after an escaping space and a CR
    bool m_afterCr = false;   // the line before ended by a CR: an LF now is part of that end
};

bool TNativeFileReader::Source::fill()
{
    if (m_eof)
        return false;
    if (m_block.size() != m_blockSize)
        m_block.resize(m_blockSize);
    const qint64 got = m_file.read(m_block.data(), m_blockSize);
    if (got <= 0) {
        m_failed = got < 0;
        m_eof = true;
        m_pos = m_end = 0;
        return false;
    }
    m_pos = 0;
    m_end = qsizetype(got);
    return true;
}

bool TNativeFileReader::Source::readBatch(TLineBatch &batch, qsizetype target)
{
    const qsizetype max = m_maxLineLength;
    for (;;) {
        if (m_pos >= m_end && !fill()) {
            if (m_open) {
                m_endsInsideLine = true;
                unsigned char *line = batch.room(m_length + 1, m_length);
                // An escaped CR at the very end is kept; a lone escaping space is not.
                if (m_escapedCr && m_length < max)
                    line[m_length++] = '\r';
                batch.endLine(line + m_length);
                m_open = m_escaped = m_escapedCr = false;
                m_length = 0;
            }
            return false;
        }
        // Room for every byte left in the block, the line begun included, and
        // one more for an escaped CR held back from the block before.
        unsigned char *line = batch.room(m_length + (m_end - m_pos) + 1, m_length);
        const auto *src = reinterpret_cast<const unsigned char *>(m_block.constData());
        qsizetype pos = m_pos;
        const qsizetype end = m_end;
        qsizetype length = m_length;
        quint16 key = m_key;
        bool open = m_open, escaped = m_escaped, escapedCr = m_escapedCr, afterCr = m_afterCr;
        bool full = false;
        auto endLine = [&] {
            batch.endLine(line + length);
            line += length;
            length = 0;
            key = TLineScrambler::StartKey;
            open = false;
            full = batch.byteCount() >= target;
        };
        while (pos < end && !full) {
            if (!(afterCr | escapedCr | escaped)) {
                // Most bytes stand for a character of their own (those above
                // the space) or are a space and the plain byte it escapes, and
                // most lines end with CR LF: a tight run of those first, up to
                // anything else the steps below must see.
                qsizetype i = pos;
                qsizetype o = length;
                bool lineOpen = open;
                while (i < end) {
                    const unsigned char b = src[i];
                    if (b > ' ') {
                        if (o >= max)
                            break;
                        line[o++] = b ^ (key >> 8);
                        key = TLineScrambler::nextKey(key, b);
                        lineOpen = true;
                        ++i;
                    } else if (b == ' ') {
                        if (o >= max || i + 1 >= end || src[i + 1] == '\r')
                            break;
                        const unsigned char plain = src[i + 1];
                        line[o++] = plain;
                        key = TLineScrambler::nextKey(key, plain);
                        lineOpen = true;
                        i += 2;
                    } else if (b == '\r' && i + 1 < end && src[i + 1] == '\n') {
                        batch.endLine(line + o);
                        line += o;
                        o = 0;
                        key = TLineScrambler::StartKey;
                        lineOpen = false;
                        i += 2;
                        if (batch.byteCount() >= target) {
                            full = true;
                            break;
                        }
                    } else {
                        break;
                    }
                }
                pos = i;
                length = o;
                open = lineOpen;
                if (pos >= end || full)
                    break;
            }
            const unsigned char b = src[pos++];
            if (afterCr) {
                afterCr = false;
                if (b == '\n')
                    continue;
            }
            open = true;
            if (escapedCr) {
                // A space that ends a damaged line, then CR LF: a line end.
                // In a sound line an escaped CR is never followed by a bare LF.
                escapedCr = false;
                if (b == '\n') {
                    endLine();
                    continue;
                }
                key = TLineScrambler::nextKey(key, '\r');
                if (length < max)
                    line[length++] = '\r';
            }
            unsigned char plain;
            if (escaped) {
                escaped = false;
                if (b == '\r') {
                    escapedCr = true;
                    continue;
                }
                plain = b;
            } else if (b == ' ') {
                escaped = true;
                continue;
            } else if (b == '\r' || b == '\n') {
                afterCr = b == '\r';
                endLine();
                continue;
            } else {
                plain = b ^ (key >> 8);
            }
            key = TLineScrambler::nextKey(key, b);
            if (length < max)
                line[length++] = plain;
        }
        m_pos = pos;
        m_length = length;
        m_key = key;
        m_open = open;
        m_escaped = escaped;
        m_escapedCr = escapedCr;
        m_afterCr = afterCr;
        if (full)
            return true;
    }
}

TNativeFileReader::TNativeFileReader(const QString &path, qsizetype maxLineLength)
    : m_file(path)
    , m_maxLineLength(qMax<qsizetype>(maxLineLength, 1))
{
}

TNativeFileReader::~TNativeFileReader()
{
    stopThread();
}

bool TNativeFileReader::open()
{
    close();
    m_lineNumber = 0;
    m_failed = false;
    m_endMet = false;
    m_endsInsideLine = false;
    m_error.clear();
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    m_size = m_file.size();
    m_source = std::make_unique<Source>(m_file, m_maxLineLength, m_size);
    m_sourceDone = false;
    m_readAtOnce = false;
    return true;
}

void TNativeFileReader::close()
{
    stopThread();
    m_full.reset();
    m_free.reset();
    m_file.close();
    m_source.reset();
    m_sourceDone = true;
    m_current.clear();
    m_index = 0;
    m_next.clear();
    m_hasNext = false;
}

QString TNativeFileReader::errorString() const
{
    return m_error;
}

void TNativeFileReader::stopThread()
{
    if (!m_thread.joinable())
        return;
    m_full->close();
    m_thread.join();
}

void TNativeFileReader::recycle(TLineBatch &&batch)
{
    batch.clear();
    if (m_free)
        m_free->push(std::move(batch));
}

bool TNativeFileReader::fetch()
{
    if (m_hasNext)
        return true;
    if (m_sourceDone)
        return false;
    std::optional<TLineBatch> batch;
    if (m_full) {
        batch = m_full->pop();
        if (!batch) {
            m_thread.join();
            m_sourceDone = true;
        }
    } else {
        // The first batch at once, small; the next ones at once too when the
        // reader's thread could not be started.
        TLineBatch next;
        m_sourceDone = !m_source->readBatch(next, m_readAtOnce ? BatchBytes : FirstBatchBytes);
        if (!next.isEmpty())
            batch = std::move(next);
        if (!m_sourceDone && !m_readAtOnce)
            startThread();
    }
    if (m_sourceDone && m_source) {
        m_failed = m_source->failed();
        m_endsInsideLine = m_source->endsInsideLine();
        if (m_failed)
            m_error = m_source->errorString();
    }
    if (!batch)
        return false;
    m_next = std::move(*batch);
    m_hasNext = true;
    return true;
}

void TNativeFileReader::startThread()
{
    // The free list never fills: no more batches than it holds are ever out
    // at once.
    if (!nativeFileThreadsAllowed()) {
        m_readAtOnce = true;
        return;
    }
    m_full = std::make_unique<TBatchQueue<TLineBatch>>(BatchesAhead);
    m_free = std::make_unique<TBatchQueue<TLineBatch>>(BatchesAhead + 4);
    try {
        m_thread = std::thread([this] {
            for (;;) {
                TLineBatch b = m_free->tryPop().value_or(TLineBatch());
                b.clear();
                const bool more = m_source->readBatch(b, BatchBytes);
                if (!b.isEmpty() && !m_full->push(std::move(b)))
                    break;
                if (!more)
                    break;
            }
            m_full->close();
        });
    } catch (const std::system_error &) {
        // No thread to be had: the caller's reads do the work.
        m_full.reset();
        m_free.reset();
        m_readAtOnce = true;
    }
}

bool TNativeFileReader::atEnd()
{
    const bool end = noLineLeft();
    m_endMet = m_endMet || end;
    return end;
}

bool TNativeFileReader::noLineLeft()
{
    return m_index >= m_current.lineCount() && !fetch();
}

QByteArrayView TNativeFileReader::readLineFromNextBatch()
{
    if (!fetch()) {
        m_endMet = true;
        return QByteArrayView();
    }
    recycle(std::move(m_current));
    m_current = std::move(m_next);
    m_next = TLineBatch();
    m_hasNext = false;
    m_index = 0;
    return m_current.line(m_index++);
}

const QByteArray &TNativeFileReader::readRawLine()
{
    const QByteArrayView line = readLineBytes();
    m_plain.resize(line.size());
    if (!line.isEmpty())
        std::memcpy(m_plain.data(), line.data(), size_t(line.size()));
    return m_plain;
}

void TNativeFileReader::readLine(QString &out, bool oemRepair)
{
    TAnsiCodec::decodeInto(readLineBytes(), out, oemRepair);
}

QString TNativeFileReader::readLine(bool oemRepair)
{
    const QByteArrayView plain = readLineBytes();
    return oemRepair ? TAnsiCodec::decodeOemRepaired(plain) : TAnsiCodec::decode(plain);
}
