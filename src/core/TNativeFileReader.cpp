#include "TNativeFileReader.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

#include <cstring>

namespace {
constexpr qsizetype BlockSize = 1 << 20;
}

TNativeFileReader::TNativeFileReader(const QString &path, qsizetype maxLineLength)
    : m_file(path)
    , m_maxLineLength(qMax<qsizetype>(maxLineLength, 1))
{
}

bool TNativeFileReader::open()
{
    m_pos = m_end = 0;
    m_eof = m_failed = false;
    m_lineNumber = 0;
    return m_file.open(QIODevice::ReadOnly);
}

void TNativeFileReader::close()
{
    m_file.close();
    m_eof = true;
    m_pos = m_end = 0;
}

bool TNativeFileReader::fill()
{
    if (m_eof)
        return false;
    if (m_block.size() != BlockSize)
        m_block.resize(BlockSize);
    const qint64 got = m_file.isOpen() ? m_file.read(m_block.data(), BlockSize) : 0;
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

bool TNativeFileReader::atEnd()
{
    return m_pos >= m_end && !fill();
}

QByteArrayView TNativeFileReader::readLineBytes()
{
    ++m_lineNumber;
    qsizetype written = 0;
    quint16 key = TLineScrambler::StartKey;
    bool escaped = false;
    bool escapedCr = false;
    bool endedByCr = false;
    for (;;) {
        if (m_pos >= m_end && !fill())
            break;
        const auto *src = reinterpret_cast<const unsigned char *>(m_block.constData());
        // Room for the rest of this block in the worst case, up to the limit.
        // (one more for an escaped CR held back from the previous block)
        const qsizetype room = qMin(written + (m_end - m_pos) + 1, m_maxLineLength);
        if (m_lineCapacity < room)
            growLine(room, written);
        unsigned char *dst = m_line.get();
        qsizetype pos = m_pos;
        const qsizetype end = m_end;
        bool lineDone = false;
        while (pos < end) {
            const unsigned char b = src[pos++];
            if (escapedCr) {
                // A space that ends a damaged line, then CR LF: a line end.
                // In a sound line an escaped CR is never followed by a bare LF.
                escapedCr = false;
                if (b == '\n') {
                    lineDone = true;
                    break;
                }
                key = TLineScrambler::nextKey(key, '\r');
                if (written < m_maxLineLength)
                    dst[written++] = '\r';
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
                endedByCr = b == '\r';
                lineDone = true;
                break;
            } else {
                plain = b ^ (key >> 8);
            }
            key = TLineScrambler::nextKey(key, b);
            if (written < m_maxLineLength)
                dst[written++] = plain;
        }
        m_pos = pos;
        if (lineDone)
            break;
    }
    if (escapedCr && written < m_maxLineLength) {
        if (m_lineCapacity <= written)
            growLine(written + 1, written);
        m_line[written++] = '\r';
    }
    // CR LF is one line end.
    if (endedByCr && (m_pos < m_end || fill()) && m_block.at(m_pos) == '\n')
        ++m_pos;
    return QByteArrayView(m_line.get(), written);
}

void TNativeFileReader::growLine(qsizetype needed, qsizetype keep)
{
    const qsizetype capacity = qMin(qMax(qMax<qsizetype>(m_lineCapacity * 2, 256), needed), m_maxLineLength);
    std::unique_ptr<unsigned char[]> line(new unsigned char[size_t(capacity)]);
    if (keep > 0)
        std::memcpy(line.get(), m_line.get(), size_t(keep));
    m_line = std::move(line);
    m_lineCapacity = capacity;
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
