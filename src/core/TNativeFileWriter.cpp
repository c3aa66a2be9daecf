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
    m_out.reserve(FlushSize + 4096);
    m_error.clear();
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void TNativeFileWriter::writeRawLine(QByteArrayView plain)
{
    TLineScrambler::scrambleAppend(plain, m_out);
    m_out.append("\r\n", 2);
    if (m_out.size() >= FlushSize)
        flushBuffer();
}

void TNativeFileWriter::writeLine(QStringView text)
{
    m_encoded.truncate(0);
    TAnsiCodec::encodeAppend(text, m_encoded);
    writeRawLine(m_encoded);
}

void TNativeFileWriter::writeLine(qint64 number)
{
    writeRawLine(QByteArray::number(number));
}

void TNativeFileWriter::flushBuffer()
{
    if (m_out.isEmpty() || !m_file.isOpen())
        return;
    if (m_file.write(m_out) != m_out.size() && m_error.isEmpty())
        m_error = m_file.errorString();
    m_out.truncate(0);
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
}

QString TNativeFileWriter::errorString() const
{
    return m_error;
}
