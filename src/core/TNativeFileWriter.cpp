#include "TNativeFileWriter.h"

#include "core/TAnsiCodec.h"
#include "core/TLineScrambler.h"

namespace {
constexpr qsizetype FlushSize = 1 << 20;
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

void TNativeFileWriter::writeRawLine(QByteArrayView plain)
{
    // At most two bytes per byte, then CR LF.
    unsigned char *p = room(2 * plain.size() + 2);
    const auto *src = reinterpret_cast<const unsigned char *>(plain.data());
    quint16 key = TLineScrambler::StartKey;
    for (qsizetype i = 0, n = plain.size(); i < n; ++i)
        p = TLineScrambler::scrambleByte(p, src[i], key);
    p[0] = '\r';
    p[1] = '\n';
    commitTo(p + 2);
}

void TNativeFileWriter::writeLine(QStringView text)
{
    // Encoded and scrambled in one pass, straight into the buffer (what
    // TAnsiCodec::encodeAppend then TLineScrambler::scrambleAppend give).
    const qint16 *map = TAnsiCodec::byteTable();
    unsigned char *p = room(2 * text.size() + 2);
    const char16_t *src = text.utf16();
    quint16 key = TLineScrambler::StartKey;
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = src[i];
        qint16 b = map[c];
        if (b < 0) {
            // A surrogate pair is one character: one "?" for both halves.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1]))
                ++i;
            b = '?';
        }
        p = TLineScrambler::scrambleByte(p, uchar(b), key);
    }
    p[0] = '\r';
    p[1] = '\n';
    commitTo(p + 2);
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
}

QString TNativeFileWriter::errorString() const
{
    return m_error;
}
