#include "TRowValues.h"

#include <QVarLengthArray>

#include <cstdlib>
#include <limits>
#include <cstring>
#include <new>

quint32 *TRowValues::allocate(quint32 count, quint32 capacity, bool wide)
{
    Q_ASSERT(capacity < WideFlag);
    wide = wide || capacity > NarrowLimit;
    auto *d = static_cast<quint32 *>(std::malloc(blockBytes(count, capacity, wide)));
    if (!d)
        throw std::bad_alloc();
    d[0] = capacity | (wide ? WideFlag : 0u);
    return d;
}

namespace {
// Copies count end offsets from one block to another, whatever their widths.
void copyEnds(quint32 *to, const quint32 *from, quint32 count, quint32 wideFlag)
{
    const bool toWide = (to[0] & wideFlag) != 0;
    const bool fromWide = (from[0] & wideFlag) != 0;
    if (toWide == fromWide) {
        std::memcpy(to + 1, from + 1, size_t(count) * (toWide ? sizeof(quint32) : sizeof(quint16)));
    } else if (toWide) {
        const auto *f = reinterpret_cast<const quint16 *>(from + 1);
        for (quint32 k = 0; k < count; ++k)
            to[1 + k] = f[k];
    } else {
        auto *t = reinterpret_cast<quint16 *>(to + 1);
        for (quint32 k = 0; k < count; ++k)
            t[k] = quint16(from[1 + k]);
    }
}
} // namespace

// The revision lives in the padding after the count: a row costs no more.
static_assert(sizeof(void *) != 8 || sizeof(TRowValues) == 16);

TRowValues::TRowValues(int count)
    : m_count(quint32(qMax(0, count)))
{
}

TRowValues::TRowValues(const TRowValues &other)
    : m_count(other.m_count)
{
    if (other.m_d) {
        const quint32 n = other.used();
        m_d = allocate(m_count, n);
        copyEnds(m_d, other.m_d, m_count, WideFlag);
        std::memcpy(chars(), other.chars(), sizeof(char16_t) * n);
    }
}

TRowValues::TRowValues(TRowValues &&other) noexcept
    : m_d(other.m_d)
    , m_count(other.m_count)
{
    other.m_d = nullptr;
}

TRowValues &TRowValues::operator=(const TRowValues &other)
{
    if (this != &other) {
        TRowValues copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TRowValues &TRowValues::operator=(TRowValues &&other) noexcept
{
    if (this != &other) {
        std::free(m_d);
        m_d = other.m_d;
        m_count = other.m_count;
        other.m_d = nullptr;
        ++m_revision;
        ++other.m_revision;
    }
    return *this;
}

TRowValues::~TRowValues()
{
    std::free(m_d);
}

qsizetype TRowValues::totalLength() const
{
    return used();
}

void TRowValues::reserveChars(quint32 needed)
{
    const quint32 cap = capacity();
    if (m_d && needed <= cap)
        return;
    // Room for the next few changes: half the row while it is short (a row
    // filled entry by entry reallocates rarely), at most 64 characters once
    // it is longer, an eighth of it past 512 (so a long row growing by steps
    // still copies little). A book changed once (a price applied, a title
    // replaced) keeps little spare room.
    const quint32 slack = qMax(qMin(needed / 2, 64u), needed / 8);
    quint32 newCap = needed + slack;
    newCap = (newCap + 7u) & ~7u;
    // A row that stays small keeps 16-bit offsets: the growth stops at the
    // limit rather than passing it for room the row may never use.
    if (needed <= NarrowLimit && newCap > NarrowLimit)
        newCap = NarrowLimit;
    if (!m_d) {
        m_d = allocate(m_count, newCap);
        std::memset(m_d + 1, 0, endsBytes(m_d, m_count));
        return;
    }
    if (!isWide() && newCap > NarrowLimit) {
        // Past 16 bits: the block is made again with wide offsets.
        quint32 *d = allocate(m_count, newCap, true);
        copyEnds(d, m_d, m_count, WideFlag);
        std::memcpy(charsIn(d, m_count), chars(), sizeof(char16_t) * used());
        std::free(m_d);
        m_d = d;
        return;
    }
    const bool wide = isWide();
    auto *d = static_cast<quint32 *>(std::realloc(m_d, blockBytes(m_count, newCap, wide)));
    if (!d)
        throw std::bad_alloc();
    m_d = d;
    m_d[0] = newCap | (wide ? WideFlag : 0u);
}

void TRowValues::set(int index, QStringView text)
{
    ++m_revision;
    Q_ASSERT(index >= 0 && quint32(index) < m_count);
    if (!m_d && text.isEmpty())
        return;
    // The text may be a view into this very block: copy it out first.
    QVarLengthArray<char16_t, 64> aliasCopy;
    if (m_d && text.size() > 0) {
        const char16_t *begin = chars();
        const char16_t *p = text.utf16();
        if (p >= begin && p < begin + capacity()) {
            aliasCopy.append(p, text.size());
            text = QStringView(aliasCopy.constData(), aliasCopy.size());
        }
    }
    quint32 start = 0, oldEnd = 0, total = 0;
    if (m_d) {
        // One look at the width for the three offsets.
        if (isWide()) {
            const quint32 *e = m_d + 1;
            start = index ? e[index - 1] : 0;
            oldEnd = e[index];
            total = e[m_count - 1];
        } else {
            const auto *e = reinterpret_cast<const quint16 *>(m_d + 1);
            start = index ? e[index - 1] : 0;
            oldEnd = e[index];
            total = e[m_count - 1];
        }
    }
    const quint32 newLen = quint32(text.size());
    const qint64 delta = qint64(newLen) - qint64(oldEnd - start);
    if (delta == 0 && newLen == 0)
        return;
    if (qint64(total) + delta == 0) { // every entry is now empty
        std::free(m_d);
        m_d = nullptr;
        return;
    }
    if (delta > 0)
        reserveChars(quint32(qint64(total) + delta));
    char16_t *c = chars();
    if (oldEnd != total && delta != 0)
        std::memmove(c + start + newLen, c + oldEnd, sizeof(char16_t) * (total - oldEnd));
    if (newLen)
        std::memcpy(c + start, text.utf16(), sizeof(char16_t) * newLen);
    if (delta != 0) {
        // Added modulo the offsets' width: the results are in range.
        if (isWide()) {
            const auto d = quint32(delta);
            for (quint32 k = quint32(index); k < m_count; ++k)
                m_d[1 + k] += d;
        } else {
            auto *e = reinterpret_cast<quint16 *>(m_d + 1);
            const auto d = quint16(delta);
            for (quint32 k = quint32(index); k < m_count; ++k)
                e[k] = quint16(e[k] + d);
        }
    }
}

void TRowValues::insert(int index, QStringView text)
{
    splice(index, 0, &text, 1);
}

void TRowValues::removeAt(int index)
{
    splice(index, 1, nullptr, 0);
}

void TRowValues::splice(int index, int removeCount, const QStringView *texts, int textCount)
{
    ++m_revision;
    Q_ASSERT(index >= 0 && removeCount >= 0 && textCount >= 0 && quint32(index + removeCount) <= m_count);
    const quint32 newCount = m_count - quint32(removeCount) + quint32(textCount);
    const quint32 total = used();
    const quint32 head = end(index - 1);
    const quint32 removedEnd = end(index + removeCount - 1);
    qsizetype added = 0;
    for (int j = 0; j < textCount; ++j)
        added += texts[j].size();
    const qsizetype newTotal = qsizetype(head) + added + qsizetype(total - removedEnd);
    Q_ASSERT(newTotal < qsizetype(WideFlag));
    if (newTotal == 0) {
        std::free(m_d);
        m_d = nullptr;
        m_count = newCount;
        return;
    }
    // A new block, filled while the old one (which the texts may point into)
    // is still alive.
    quint32 *d = allocate(newCount, quint32(newTotal));
    char16_t *dc = charsIn(d, newCount);
    for (int k = 0; k < index; ++k)
        setEndIn(d, k, end(k));
    if (head)
        std::memcpy(dc, chars(), sizeof(char16_t) * head);
    quint32 pos = head;
    for (int j = 0; j < textCount; ++j) {
        const quint32 n = quint32(texts[j].size());
        if (n)
            std::memcpy(dc + pos, texts[j].utf16(), sizeof(char16_t) * n);
        pos += n;
        setEndIn(d, index + j, pos);
    }
    for (quint32 k = quint32(index + removeCount); k < m_count; ++k)
        setEndIn(d, int(k - quint32(removeCount) + quint32(textCount)), end(int(k)) - removedEnd + pos);
    if (total > removedEnd)
        std::memcpy(dc + pos, chars() + removedEnd, sizeof(char16_t) * (total - removedEnd));
    std::free(m_d);
    m_d = d;
    m_count = newCount;
}

void TRowValues::resize(int count)
{
    ++m_revision;
    count = qMax(0, count);
    if (quint32(count) == m_count)
        return;
    if (!m_d) {
        m_count = quint32(count);
        return;
    }
    const quint32 keep = qMin(quint32(count), m_count);
    const quint32 total = end(int(keep) - 1);
    if (total == 0) {
        std::free(m_d);
        m_d = nullptr;
        m_count = quint32(count);
        return;
    }
    quint32 *d = allocate(quint32(count), total);
    for (quint32 k = 0; k < quint32(count); ++k)
        setEndIn(d, int(k), k < keep ? end(int(k)) : total);
    std::memcpy(charsIn(d, quint32(count)), chars(), sizeof(char16_t) * total);
    std::free(m_d);
    m_d = d;
    m_count = quint32(count);
}

void TRowValues::clear()
{
    ++m_revision;
    std::free(m_d);
    m_d = nullptr;
}

void TRowValues::assign(const QStringList &texts)
{
    clear();
    m_count = quint32(texts.size());
    qsizetype total = 0;
    for (const QString &t : texts)
        total += t.size();
    if (total == 0)
        return;
    Q_ASSERT(total < qsizetype(WideFlag));
    m_d = allocate(m_count, quint32(total));
    char16_t *c = chars();
    quint32 pos = 0;
    for (quint32 k = 0; k < m_count; ++k) {
        const QString &t = texts.at(k);
        if (!t.isEmpty())
            std::memcpy(c + pos, t.utf16(), sizeof(char16_t) * size_t(t.size()));
        pos += quint32(t.size());
        setEndIn(m_d, int(k), pos);
    }
}

void TRowValues::assign(const QStringView *texts, int count)
{
    ++m_revision;
    const quint32 n = quint32(qMax(0, count));
    qsizetype total = 0;
    for (quint32 k = 0; k < n; ++k)
        total += texts[k].size();
    Q_ASSERT(total < qsizetype(WideFlag));
    quint32 *d = nullptr;
    if (total > 0) {
        // Filled before the old block goes, as the texts may point into it.
        d = allocate(n, quint32(total));
        char16_t *c = charsIn(d, n);
        // Texts that lie one after the other in memory (as a reader's buffer
        // holds them) are copied as one run.
        const char16_t *run = nullptr;
        quint32 runLength = 0;
        quint32 pos = 0;
        for (quint32 k = 0; k < n; ++k) {
            const quint32 len = quint32(texts[k].size());
            if (len) {
                const char16_t *from = texts[k].utf16();
                if (from != run + runLength) {
                    if (runLength)
                        std::memcpy(c + pos - runLength, run, sizeof(char16_t) * runLength);
                    run = from;
                    runLength = 0;
                }
                runLength += len;
            }
            pos += len;
            setEndIn(d, int(k), pos);
        }
        if (runLength)
            std::memcpy(c + pos - runLength, run, sizeof(char16_t) * runLength);
    }
    std::free(m_d);
    m_d = d;
    m_count = n;
}

QStringList TRowValues::toStringList() const
{
    QStringList result;
    result.reserve(m_count);
    for (quint32 k = 0; k < m_count; ++k)
        result.append(text(int(k)));
    return result;
}

void TRowValues::squeeze()
{
    if (!m_d || capacity() == used())
        return;
    const quint32 n = used();
    if (isWide() && n <= NarrowLimit) {
        // Back under 16 bits: a narrow block of the exact size.
        quint32 *d = allocate(m_count, n);
        copyEnds(d, m_d, m_count, WideFlag);
        std::memcpy(charsIn(d, m_count), chars(), sizeof(char16_t) * n);
        std::free(m_d);
        m_d = d;
        return;
    }
    const bool wide = isWide();
    if (auto *d = static_cast<quint32 *>(std::realloc(m_d, blockBytes(m_count, n, wide)))) {
        m_d = d;
        m_d[0] = n | (wide ? WideFlag : 0u);
    }
}

qsizetype TRowValues::allocatedBytes() const
{
    if (!m_d)
        return 0;
    return qsizetype(blockBytes(m_count, capacity(), isWide()));
}

bool operator==(const TRowValues &a, const TRowValues &b)
{
    if (a.m_count != b.m_count)
        return false;
    for (quint32 k = 0; k < a.m_count; ++k) {
        if (a.value(int(k)) != b.value(int(k)))
            return false;
    }
    return true;
}
