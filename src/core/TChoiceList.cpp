#include "TChoiceList.h"

#include <QCollator>

#include <algorithm>
#include <cstring>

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
