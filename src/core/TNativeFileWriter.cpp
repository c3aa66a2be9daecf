#include "TNativeFileWriter.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

#include <cstring>

namespace {
constexpr qsizetype FlushSize = 1 << 20;
// Plain bytes waiting to be scrambled: scrambled, they always fit in the
// buffer beside what it holds (two bytes per byte, then CR LF per line).
constexpr qsizetype WaitingSize = 1 << 16;
constexpr qsizetype WaitingLines = 1 << 13;
}

TNativeFileWriter::TNativeFileWriter(const QString &path)
    : m_file(path)
{
}

TNativeFileWriter::~TNativeFileWriter()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool TNativeFileWriter::open()
{
    m_out.clear();
    m_out.resize(FlushSize + 4096);
    m_used = 0;
    m_plain.resize(WaitingSize);
    m_plainUsed = 0;
    m_ends.clear();
    m_ends.reserve(WaitingLines);
    m_error.clear();
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

unsigned char *TNativeFileWriter::room(qsizetype n)
{
    if (m_used + n > m_out.size()) {
        flushBuffer();
        if (n > m_out.size())
            m_out.resize(n);
    }
    return reinterpret_cast<unsigned char *>(m_out.data()) + m_used;
}

void TNativeFileWriter::commitTo(const unsigned char *end)
{
    m_used = end - reinterpret_cast<const unsigned char *>(m_out.constData());
    if (m_used >= FlushSize)
        flushBuffer();
}

unsigned char *TNativeFileWriter::plainRoom(qsizetype n)
{
    if (m_plainUsed + n > m_plain.size() || qsizetype(m_ends.size()) >= WaitingLines) {
        scrambleWaiting();
        if (n > m_plain.size())
            m_plain.resize(n);
    }
    return reinterpret_cast<unsigned char *>(m_plain.data()) + m_plainUsed;
}

void TNativeFileWriter::endLine(const unsigned char *p)
{
    m_plainUsed = p - reinterpret_cast<const unsigned char *>(m_plain.constData());
    m_ends.push_back(m_plainUsed);
}

void TNativeFileWriter::scrambleWaiting()
{
    if (m_ends.empty())
        return;
    const qsizetype count = qsizetype(m_ends.size());
    unsigned char *p = room(2 * m_plainUsed + 2 * count);
    p += TLineScrambler::scrambleLines(reinterpret_cast<const unsigned char *>(m_plain.constData()), m_ends.data(),
                                       count, p);
    m_plainUsed = 0;
    m_ends.clear();
    commitTo(p);
}

void TNativeFileWriter::writeRawLine(QByteArrayView plain)
{
    unsigned char *p = plainRoom(plain.size());
    if (!plain.isEmpty())
        std::memcpy(p, plain.data(), size_t(plain.size()));
    endLine(p + plain.size());
}

void TNativeFileWriter::writeLine(QStringView text)
{
    // Encoded straight into the waiting lines (what TAnsiCodec::encodeAppend
    // gives), scrambled later with the lines around it.
    const qint16 *map = TAnsiCodec::byteTable();
    unsigned char *p = plainRoom(text.size());
    const char16_t *src = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = src[i];
        qint16 b = map[c];
        if (b < 0) {
            // A surrogate pair is one character: one "?" for both halves.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
                ++i;
            b = '?';
        }
        *p++ = uchar(b);
    }
    endLine(p);
}

void TNativeFileWriter::writeLine(qint64 number)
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

void TNativeFileWriter::flushBuffer()
{
    if (m_used == 0 || !m_file.isOpen()) {
        m_used = 0;
        return;
    }
    if (m_file.write(m_out.constData(), m_used) != m_used && m_error.isEmpty())
        m_error = m_file.errorString();
    m_used = 0;
}

bool TNativeFileWriter::commit()
{
    if (!m_file.isOpen())
        return false;
    scrambleWaiting();
    flushBuffer();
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
    if (m_file.isOpen()) {
        m_file.cancelWriting();
        m_file.commit();
    }
    m_out.clear();
    m_used = 0;
    m_plainUsed = 0;
    m_ends.clear();
}

QString TNativeFileWriter::errorString() const
{
    return m_error;
}
