#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstring>

// The texts of one row, packed for rows that are mostly short or empty.
//
// Layout: one heap block made of a header word, the end offset of every
// entry and then all the characters back to back, so entry i is the
// characters between end(i - 1) and end(i). The header holds the capacity in
// characters and whether the offsets are wide: a block whose capacity fits in
// 16 bits (nearly every row) keeps them as quint16, a larger one as quint32;
// the width is chosen when the block is allocated and a block that must grow
// past 16 bits is made again wide. A value whose entries are all empty holds
// no block at all (isNull()); it only knows how many entries it has.
//
// value() returns a view into the block: it stays valid until the next change
// of this object. Use text() for a QString that lives on.
//
// Setting entries in increasing index order while the following ones are
// still empty (what the file readers do) only appends at the tail; setting an
// entry in the middle moves the characters after it.
class TRowValues
{
public:
    TRowValues() = default;
    explicit TRowValues(int count);
    TRowValues(const TRowValues &other);
    TRowValues(TRowValues &&other) noexcept;
    TRowValues &operator=(const TRowValues &other);
    TRowValues &operator=(TRowValues &&other) noexcept;
    ~TRowValues();

    int size() const { return int(m_count); }
    int count() const { return int(m_count); }
    // Nothing allocated: every entry is empty.
    bool isNull() const { return m_d == nullptr; }

    QStringView value(int index) const
    {
        Q_ASSERT(index >= 0 && quint32(index) < m_count);
        if (!m_d)
            return {};
        if (isWide()) {
            const quint32 *e = m_d + 1;
            const quint32 start = index ? e[index - 1] : 0;
            return QStringView(reinterpret_cast<const char16_t *>(e + m_count) + start, qsizetype(e[index] - start));
        }
        const auto *e = reinterpret_cast<const quint16 *>(m_d + 1);
        const quint32 start = index ? e[index - 1] : 0;
        return QStringView(reinterpret_cast<const char16_t *>(e + m_count) + start, qsizetype(e[index] - start));
    }
    QString text(int index) const { return value(index).toString(); }
    QStringView operator[](int index) const { return value(index); }
    bool isEmpty(int index) const { return length(index) == 0; }
    int length(int index) const
    {
        Q_ASSERT(index >= 0 && quint32(index) < m_count);
        return m_d ? int(end(index) - end(index - 1)) : 0;
    }
    // Characters held by all entries together.
    qsizetype totalLength() const;

    // Replaces one entry.
    void set(int index, QStringView text);
    // Also takes string-builder expressions (a + b), which do not convert to a view.
    void set(int index, const QString &text) { set(index, QStringView(text)); }
    // Entry count changes (for the lists of a record).
    void insert(int index, QStringView text);
    void append(QStringView text) { insert(size(), text); }
    void removeAt(int index);
    // Replaces removeCount entries from index by the textCount given texts
    // (which may be views into this object).
    void splice(int index, int removeCount, const QStringView *texts, int textCount);
    // New entries are empty; entries past count are dropped.
    void resize(int count);
    // Every entry empty, the block freed; the entry count is kept.
    void clear();
    // The entry count becomes texts.size().
    void assign(const QStringList &texts);
    // Every entry at once: the entry count becomes count and the block holds
    // exactly the texts, with no spare room (one allocation, or none when
    // every text is empty). The texts may be views into this object.
    void assign(const QStringView *texts, int count);
    QStringList toStringList() const;

    // Gives back the spare capacity left by growing.
    void squeeze();
    // Heap bytes held (the block only; not the malloc bookkeeping).
    qsizetype allocatedBytes() const;
    // Changes with every change of the texts (never with squeeze()), so that
    // what is kept from them elsewhere (the quick filter's folded texts) can
    // tell when it is out of date. Starts at 0; a copy starts afresh.
    quint32 revision() const { return m_revision; }

    // Whether entry index holds the same characters as entry otherIndex of
    // other; the usual answers (lengths differ, both empty) without a call.
    bool sameAs(int index, const TRowValues &other, int otherIndex) const
    {
        const int n = length(index);
        if (n != other.length(otherIndex))
            return false;
        return n == 0
            || std::memcmp(chars() + end(index - 1), other.chars() + other.end(otherIndex - 1),
                           size_t(n) * sizeof(char16_t))
            == 0;
    }
    // Asks the processor to bring the start of the block (the offsets and
    // the first texts) into its cache ahead of a walk over many rows; lines
    // is 1 to 4. The calls are written out: a function of prefetches alone is
    // dropped by the compiler unless it is inlined. A prefetch past the
    // block's end is harmless.
    [[gnu::always_inline]] void prefetch(int lines) const
    {
        if (!m_d)
            return;
        const char *b = reinterpret_cast<const char *>(m_d);
        __builtin_prefetch(b);
        if (lines > 1)
            __builtin_prefetch(b + 64);
        if (lines > 2)
            __builtin_prefetch(b + 128);
        if (lines > 3)
            __builtin_prefetch(b + 192);
    }
    // Before the block is freed: asks for the line before it and the line
    // past its end, where the allocator keeps its own header and the next
    // block's, which freeing reads (the block's first line is prefetch()'s).
    // Reads the block's header word: call it once that line is there.
    [[gnu::always_inline]] void prefetchForFree() const
    {
        if (!m_d)
            return;
        const char *b = reinterpret_cast<const char *>(m_d);
        __builtin_prefetch(b - 16);
        __builtin_prefetch(b + blockBytes(m_count, m_d[0] & ~WideFlag, (m_d[0] & WideFlag) != 0));
    }
    friend bool operator==(const TRowValues &a, const TRowValues &b);
    friend bool operator!=(const TRowValues &a, const TRowValues &b) { return !(a == b); }

    // The largest capacity a block with 16-bit offsets has.
    static constexpr quint32 NarrowLimit = 0xFFFF;

private:
    static constexpr quint32 WideFlag = 0x80000000u;
    bool isWide() const { return (m_d[0] & WideFlag) != 0; }
    quint32 capacity() const { return m_d ? m_d[0] & ~WideFlag : 0; }
    quint32 end(int index) const { return index < 0 || !m_d ? 0 : endIn(m_d, index); }
    quint32 used() const { return m_count && m_d ? endIn(m_d, int(m_count) - 1) : 0; }
    char16_t *chars() const { return charsIn(m_d, m_count); }
    // The same for any block (one being filled included).
    static quint32 endIn(const quint32 *d, int index)
    {
        return (d[0] & WideFlag) ? d[1 + index] : reinterpret_cast<const quint16 *>(d + 1)[index];
    }
    static void setEndIn(quint32 *d, int index, quint32 end)
    {
        if (d[0] & WideFlag)
            d[1 + index] = end;
        else
            reinterpret_cast<quint16 *>(d + 1)[index] = quint16(end);
    }
    static char16_t *charsIn(quint32 *d, quint32 count)
    {
        return reinterpret_cast<char16_t *>(reinterpret_cast<char *>(d + 1) + endsBytes(d, count));
    }
    static size_t endsBytes(const quint32 *d, quint32 count)
    {
        return size_t(count) * ((d[0] & WideFlag) ? sizeof(quint32) : sizeof(quint16));
    }
    // A block for count entries and capacity characters, its offsets wide
    // when the capacity needs it (or when wide is asked); the offsets are not
    // set.
    static quint32 *allocate(quint32 count, quint32 capacity, bool wide = false);
    static size_t blockBytes(quint32 count, quint32 capacity, bool wide)
    {
        return sizeof(quint32) + size_t(count) * (wide ? sizeof(quint32) : sizeof(quint16))
            + sizeof(char16_t) * size_t(capacity);
    }
    void reserveChars(quint32 needed);

    quint32 *m_d = nullptr; // [0] capacity in characters and the wide flag, the end offsets, then the characters
    quint32 m_count = 0;
    quint32 m_revision = 0; // fills the padding after m_count
};
