#include "TFoldedTexts.h"

#include "TFilterText.h"
#include "grid/TGridRow.h"

#include <algorithm>

TFoldedTexts::TFoldedTexts(std::initializer_list<int> fields)
    : m_fields(fields)
{
    Q_ASSERT(m_fields.size() <= size_t(MaxFields));
}

bool TFoldedTexts::isCurrent(const TGridRow *row) const
{
    const int slot = row->FilterSlot;
    if (slot < 0 || size_t(slot) >= m_entries.size())
        return false;
    const Entry &entry = m_entries[size_t(slot)];
    return entry.row == row && entry.revision == row->Values.revision();
}

int TFoldedTexts::slotOf(TGridRow *row)
{
    if (isCurrent(row))
        return row->FilterSlot;
    int slot = row->FilterSlot;
    // A slot of another row (or of a list since cleared) is not ours to reuse.
    if (slot < 0 || size_t(slot) >= m_entries.size() || m_entries[size_t(slot)].row != row) {
        slot = int(m_entries.size());
        m_entries.emplace_back();
    }
    row->FilterSlot = slot;
    fold(row, m_entries[size_t(slot)]);
    return slot;
}

void TFoldedTexts::fold(TGridRow *row, Entry &entry)
{
    entry.row = row;
    entry.revision = row->Values.revision();
    entry.start = quint32(m_text.size());
    const TRowValues &values = row->Values;
    for (size_t f = 0; f < m_fields.size(); ++f) {
        const int index = m_fields[f];
        if (index < values.size())
            TFilterText::appendFolded(m_text, values.value(index));
        entry.fieldEnd[f] = quint32(m_text.size());
        m_text.push_back('\n');
    }
    for (int index = 0; index < values.size(); ++index) {
        if (std::find(m_fields.cbegin(), m_fields.cend(), index) != m_fields.cend() || values.isEmpty(index))
            continue;
        TFilterText::appendFolded(m_text, values.value(index));
        m_text.push_back('\n');
    }
    entry.end = quint32(m_text.size());
}

std::string_view TFoldedTexts::fields(int slot, int first, int last) const
{
    const Entry &entry = m_entries[size_t(slot)];
    const quint32 begin = first == 0 ? entry.start : entry.fieldEnd[size_t(first - 1)] + 1;
    return std::string_view(m_text.data() + begin, entry.fieldEnd[size_t(last)] - begin);
}

std::string_view TFoldedTexts::whole(int slot) const
{
    const Entry &entry = m_entries[size_t(slot)];
    return std::string_view(m_text.data() + entry.start, entry.end - entry.start);
}

qsizetype TFoldedTexts::liveTextBytes(const QList<TGridRow *> &rows) const
{
    qsizetype live = 0;
    for (const TGridRow *row : rows) {
        if (isCurrent(row)) {
            const Entry &entry = m_entries[size_t(row->FilterSlot)];
            live += entry.end - entry.start;
        }
    }
    return live;
}

void TFoldedTexts::compact(const QList<TGridRow *> &rows)
{
    const qsizetype live = liveTextBytes(rows);
    const bool fewEntries = m_entries.size() <= size_t(rows.size()) + size_t(rows.size()) / 2 + 64;
    if (qsizetype(m_text.size()) <= 2 * live + (1 << 20) && fewEntries)
        return;
    std::vector<Entry> entries;
    entries.reserve(size_t(rows.size()));
    std::string text;
    text.reserve(size_t(live));
    for (TGridRow *row : rows) {
        if (!isCurrent(row)) {
            continue;
        }
        Entry entry = m_entries[size_t(row->FilterSlot)];
        const quint32 shift = entry.start - quint32(text.size());
        text.append(m_text, entry.start, entry.end - entry.start);
        entry.start -= shift;
        for (quint32 &end : entry.fieldEnd)
            end -= shift;
        entry.end -= shift;
        row->FilterSlot = int(entries.size());
        entries.push_back(entry);
    }
    // Rows of this list whose entry was not current fold again next time.
    for (TGridRow *row : rows) {
        if (size_t(row->FilterSlot) >= entries.size() || entries[size_t(row->FilterSlot)].row != row)
            row->FilterSlot = -1;
    }
    m_entries = std::move(entries);
    m_text = std::move(text);
}

void TFoldedTexts::clear()
{
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_text.clear();
    m_text.shrink_to_fit();
}

qsizetype TFoldedTexts::bytes() const
{
    return qsizetype(m_text.capacity() + m_entries.capacity() * sizeof(Entry));
}
