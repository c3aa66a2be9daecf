#include "TChoiceList.h"

#include <QCollator>

#include <algorithm>

namespace {

// FNV-1a over the UTF-16 code units.
size_t hashOf(QStringView text)
{
    size_t h = 14695981039346656037ULL;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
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
    if (2 * (m_values.size() + 1) > qsizetype(m_slots.size()))
        grow();
    const size_t h = hashOf(value);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const quint32 slot = m_slots[i];
        if (slot == 0) {
            m_slots[i] = quint32(m_values.size() + 1);
            m_values.append(value.toString());
            m_hashes.push_back(h);
            return;
        }
        if (m_hashes[slot - 1] == h && QStringView(m_values.at(slot - 1)) == value)
            return;
    }
}

void TChoiceList::grow()
{
    m_slots.assign(qMax<size_t>(64, 2 * m_slots.size()), 0);
    const size_t mask = m_slots.size() - 1;
    for (size_t k = 0; k < m_hashes.size(); ++k) {
        size_t i = m_hashes[k] & mask;
        while (m_slots[i] != 0)
            i = (i + 1) & mask;
        m_slots[i] = quint32(k + 1);
    }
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
