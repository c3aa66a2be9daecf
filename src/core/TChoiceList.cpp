#include "TChoiceList.h"

#include <QCollator>

#include <algorithm>
#include <cstring>

namespace {

quint64 unitsAt(const char16_t *p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Four UTF-16 code units at a time through a multiply chain (a bijection of
// the state for each word), then a final mix so that the low bits the table
// uses depend on every character. Most values are short: up to sixteen
// units are taken as four overlapping words (the first and last ones
// always), with no loop whose end the processor would have to guess.
size_t hashOf(QStringView text)
{
    constexpr quint64 K1 = 0x9E3779B97F4A7C15ULL;
    constexpr quint64 K2 = 0xC2B2AE3D27D4EB4FULL;
    const char16_t *p = text.utf16();
    const qsizetype n = text.size();
    quint64 h = quint64(n) * K2;
    auto step = [&h](quint64 w) {
        h = (h ^ w) * K1;
        h ^= h >> 29;
    };
    if (n < 4) {
        quint64 w = 0;
        for (qsizetype i = 0; i < n; ++i)
            w |= quint64(p[i]) << (16 * i);
        step(w);
    } else if (n <= 8) {
        step(unitsAt(p));
        step(unitsAt(p + n - 4));
    } else if (n <= 16) {
        step(unitsAt(p));
        step(unitsAt(p + 4));
        step(unitsAt(p + n - 8));
        step(unitsAt(p + n - 4));
    } else {
        qsizetype i = 0;
        for (; i + 4 <= n; i += 4)
            step(unitsAt(p + i));
        step(unitsAt(p + n - 4));
    }
    h ^= h >> 32;
    h *= K1;
    h ^= h >> 29;
    return size_t(h);
}

// Whether n code units at a and b are the same, in the same overlapping
// words as the hash (a call of memcmp would cost more than the comparison).
bool sameUnits(const char16_t *a, const char16_t *b, qsizetype n)
{
    if (n < 4) {
        for (qsizetype i = 0; i < n; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    if (n <= 8)
        return ((unitsAt(a) ^ unitsAt(b)) | (unitsAt(a + n - 4) ^ unitsAt(b + n - 4))) == 0;
    if (n <= 16)
        return ((unitsAt(a) ^ unitsAt(b)) | (unitsAt(a + 4) ^ unitsAt(b + 4)) | (unitsAt(a + n - 8) ^ unitsAt(b + n - 8))
                | (unitsAt(a + n - 4) ^ unitsAt(b + n - 4)))
            == 0;
    return std::memcmp(a, b, size_t(n) * sizeof(char16_t)) == 0;
}

// White space at either end is rare: a look at both ends first.
QStringView trimmedView(QStringView text)
{
    if (text.isEmpty())
        return text;
    const char16_t first = text.front().unicode();
    const char16_t last = text.back().unicode();
    if (first > u' ' && first < 0x80 && last > u' ' && last < 0x80)
        return text;
    return text.trimmed();
}

} // namespace

void TChoiceList::add(QStringView value)
{
    value = trimmedView(value);
    if (value.isEmpty())
        return;
    const size_t h = hashOf(value);
    const quint32 check = quint32(h >> 32);
    const quint32 size = quint32(value.size());
    if (!m_slots.empty()) {
        for (size_t i = h & m_mask;; i = (i + 1) & m_mask) {
            const Slot &slot = m_slots[i];
            if (!slot.data)
                break;
            if (slot.check == check && slot.size == size && sameUnits(slot.data, value.utf16(), size))
                return;
        }
    }
    insert(value, h);
}

void TChoiceList::insert(QStringView value, size_t hash)
{
    if (2 * (m_values.size() + 1) > qsizetype(m_slots.size()))
        grow();
    m_values.append(value.toString());
    m_hashes.push_back(hash);
    place(hash, m_values.back());
}

void TChoiceList::place(size_t hash, const QString &value)
{
    size_t i = hash & m_mask;
    while (m_slots[i].data)
        i = (i + 1) & m_mask;
    m_slots[i] = {quint32(hash >> 32), quint32(value.size()), reinterpret_cast<const char16_t *>(value.constData())};
}

void TChoiceList::grow()
{
    m_slots.assign(qMax<size_t>(64, 2 * m_slots.size()), Slot{});
    m_mask = m_slots.size() - 1;
    for (size_t k = 0; k < m_hashes.size(); ++k)
        place(m_hashes[k], m_values.at(qsizetype(k)));
}

QStringList TChoiceList::values() const
{
    // In the order of the interface's language, as the grids sort; spellings
    // that differ only in case keep one order between them. The collation
    // keys are made once per value: a large database has tens of thousands of
    // author names.
    QStringList list;
    list.reserve(m_values.size());
    const QLocale locale;
    if (locale.language() == QLocale::C) {
        // No collation in the C locale (whose sort keys would not even ignore case).
        list = m_values;
        std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
            const int c = a.compare(b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a < b;
        });
        return list;
    }
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, const QString *>> keyed;
    keyed.reserve(size_t(m_values.size()));
    for (const QString &v : m_values)
        keyed.emplace_back(collator.sortKey(v), &v);
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int c = a.first.compare(b.first);
        return c != 0 ? c < 0 : *a.second < *b.second;
    });
    for (const auto &k : keyed)
        list.append(*k.second);
    return list;
}
