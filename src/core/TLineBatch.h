#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <cstring>
#include <memory>
#include <vector>

// Lines of plain bytes back to back, and where each one ends: what the
// native file reader's thread hands to its caller. Past the last line there
// are always Padding more bytes that may be read (not meaningful), so that a
// line can be decoded in whole steps of vector width.
class TLineBatch
{
public:
    static constexpr qsizetype Padding = 16;

    qsizetype lineCount() const { return qsizetype(m_ends.size()); }
    qsizetype byteCount() const { return m_size; }
    bool isEmpty() const { return m_ends.empty(); }

    QByteArrayView line(qsizetype i) const
    {
        const qsizetype from = i > 0 ? m_ends[size_t(i - 1)] : 0;
        return QByteArrayView(m_bytes.get() + from, m_ends[size_t(i)] - from);
    }

    void clear()
    {
        m_size = 0;
        m_ends.clear();
    }

    // Room for n bytes after the last line, valid until the next change;
    // the first `keep` of them, a line being written, are kept when the
    // room has to move.
    unsigned char *room(qsizetype n, qsizetype keep = 0)
    {
        if (m_size + n + Padding > m_capacity)
            grow(m_size + n + Padding, m_size + keep);
        return m_bytes.get() + m_size;
    }
    // Ends a line at `end`, a pointer into the room last given.
    void endLine(const unsigned char *end)
    {
        m_size = end - m_bytes.get();
        m_ends.push_back(m_size);
    }

private:
    void grow(qsizetype needed, qsizetype keep)
    {
        const qsizetype capacity = qMax(needed, qMax<qsizetype>(2 * m_capacity, 4096));
        std::unique_ptr<unsigned char[]> bytes(new unsigned char[size_t(capacity)]);
        if (keep > 0)
            std::memcpy(bytes.get(), m_bytes.get(), size_t(keep));
        m_bytes = std::move(bytes);
        m_capacity = capacity;
    }

    std::unique_ptr<unsigned char[]> m_bytes;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
    std::vector<qsizetype> m_ends;
};
