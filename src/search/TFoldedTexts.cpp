/*
 * Keeps a folded UTF-8 copy of each grid row's values so the quick filter searches without folding
 * on each keystroke. Each row's Entry, found through its FilterSlot, records the row pointer and
 * the values' revision. slotOf() folds again whenever either no longer matches, appending the new
 * text at the end of the buffers and leaving the old bytes behind. foldAll() sizes the buffers for
 * a whole list in one step. compact() later copies only the live entries into fresh buffers and
 * renumbers the slots.
 */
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
    // A slot is current only when it is in range, names this very row, and was folded at the row's
    // present revision; after clear() every slot is out of range.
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
    // A stale entry of this row keeps its slot, but its text is folded again at the end of the
    // buffers; the old bytes stay until compact().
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
    // Offsets are quint32, so each buffer must stay below 4 GiB.
    entry.revision = row->Values.revision();
    entry.start = quint32(m_fieldText.size());
    const TRowValues &values = row->Values;
    for (size_t f = 0; f < m_fields.size(); ++f) {
        const int index = m_fields[f];
        // A row with fewer values than a searched index gets an empty field, still followed by its
        // line break, so the field positions stay aligned.
        if (index < values.size())
            TFilterText::appendFolded(m_fieldText, values.value(index));
        // For example, fields "ab" and "cd" written from offset 0 give fieldEnd {2, 5}, line
        // breaks at 2 and 5, and end 6.
        entry.fieldEnd[f] = quint32(m_fieldText.size());
        m_fieldText.push_back('\n');
    }
    entry.end = quint32(m_fieldText.size());
    entry.restStart = quint32(m_restText.size());
    // Empty values and searched fields are left out of the rest text; with withRest off the loop
    // does not run and the rest range is empty.
    for (int index = 0; m_withRest && index < values.size(); ++index) {
        if (values.isEmpty(index) || std::find(m_fields.cbegin(), m_fields.cend(), index) != m_fields.cend())
            continue;
        TFilterText::appendFolded(m_restText, values.value(index));
        m_restText.push_back('\n');
    }
    entry.restEnd = quint32(m_restText.size());
}

std::string_view TFoldedTexts::fields(int slot, int first, int last) const
{
    const Entry &entry = m_entries[size_t(slot)];
    // Starts one past the previous field's line break. With the example above, fields(slot, 0, 1)
    // is "ab", a line break, "cd", and field(slot, 1) is "cd".
    const quint32 begin = first == 0 ? entry.start : entry.fieldEnd[size_t(first - 1)] + 1;
    return std::string_view(m_fieldText.data() + begin, entry.fieldEnd[size_t(last)] - begin);
}

std::string_view TFoldedTexts::rest(int slot) const
{
    const Entry &entry = m_entries[size_t(slot)];
    return std::string_view(m_restText.data() + entry.restStart, entry.restEnd - entry.restStart);
}

void TFoldedTexts::foldAll(const QList<TGridRow *> &rows)
{
    // Room for the new texts: folding keeps the length of ASCII and adds a
    // byte or two per other character, a few of them per text at most.
    size_t fieldChars = 0;
    size_t restChars = 0;
    size_t newRows = 0;
    // Rows already current are left out of the estimate, since slotOf will not fold them.
    for (const TGridRow *row : rows) {
        if (isCurrent(row))
            continue;
        ++newRows;
        const TRowValues &values = row->Values;
        for (int index = 0; index < values.size(); ++index) {
            const bool searched = std::find(m_fields.cbegin(), m_fields.cend(), index) != m_fields.cend();
            (searched ? fieldChars : restChars) += size_t(values.length(index)) + 1;
        }
    }
    if (newRows == 0)
        return;
    const bool wasEmpty = m_entries.empty();
    m_entries.reserve(m_entries.size() + newRows);
    // Adds an eighth for multi-byte characters, plus one byte per field per new row to cover the
    // line breaks written for fields a row lacks.
    m_fieldText.reserve(m_fieldText.size() + fieldChars + fieldChars / 8 + m_fields.size() * newRows);
    if (m_withRest)
        m_restText.reserve(m_restText.size() + restChars + restChars / 8);
    for (TGridRow *row : rows)
        slotOf(row);
    // Nothing is dead in buffers filled from empty.
    if (wasEmpty) {
        // Records the first load as the kept size, so that compaction waits until the texts double
        // from it.
        m_keptBytes = qsizetype(m_fieldText.size() + m_restText.size());
        m_keptEntries = qsizetype(m_entries.size());
    }
}

void TFoldedTexts::compact(const QList<TGridRow *> &rows)
{
    // Told without walking the rows, so that a keystroke does not pay for it.
    const qsizetype held = qsizetype(m_fieldText.size() + m_restText.size());
    // For example, after a compaction that kept 3 MB, nothing happens until the buffers pass about
    // 7 MB (twice 3 MB plus 1 MiB), or until the entries pass twice the kept count plus 64.
    if (held <= 2 * m_keptBytes + (1 << 20) && qsizetype(m_entries.size()) <= 2 * m_keptEntries + 64)
        return;
    // The texts kept, in exact-size buffers.
    size_t fieldBytes = 0;
    size_t restBytes = 0;
    size_t kept = 0;
    // The first pass sizes the new buffers exactly; rows whose entry is not current are dropped.
    for (const TGridRow *row : rows) {
        if (isCurrent(row)) {
            const Entry &entry = m_entries[size_t(row->FilterSlot)];
            fieldBytes += entry.end - entry.start;
            restBytes += entry.restEnd - entry.restStart;
            ++kept;
        }
    }
    std::vector<Entry> entries;
    entries.reserve(kept);
    std::string fieldText;
    fieldText.reserve(fieldBytes);
    std::string restText;
    restText.reserve(restBytes);
    for (TGridRow *row : rows) {
        if (!isCurrent(row))
            continue;
        Entry entry = m_entries[size_t(row->FilterSlot)];
        // The shift is unsigned: when an entry moves to a later offset the subtraction wraps, and
        // subtracting the shift wraps back, so the new offsets still equal the positions in the
        // new buffer.
        const quint32 shift = entry.start - quint32(fieldText.size());
        fieldText.append(m_fieldText, entry.start, entry.end - entry.start);
        entry.start -= shift;
        for (size_t f = 0; f < m_fields.size(); ++f)
            entry.fieldEnd[f] -= shift;
        entry.end -= shift;
        const quint32 restShift = entry.restStart - quint32(restText.size());
        restText.append(m_restText, entry.restStart, entry.restEnd - entry.restStart);
        entry.restStart -= restShift;
        entry.restEnd -= restShift;
        // Slots are renumbered in the order of rows.
        row->FilterSlot = int(entries.size());
        entries.push_back(entry);
    }
    // Rows of this list whose entry was not current fold again next time.
    for (TGridRow *row : rows) {
        // A row left out may still hold an old slot number that now names another row's entry; the
        // row check catches it, and a slot of -1 converts to a huge size_t and fails the range
        // check.
        if (size_t(row->FilterSlot) >= entries.size() || entries[size_t(row->FilterSlot)].row != row)
            row->FilterSlot = -1;
    }
    m_entries = std::move(entries);
    m_fieldText = std::move(fieldText);
    m_restText = std::move(restText);
    m_keptBytes = qsizetype(m_fieldText.size() + m_restText.size());
    m_keptEntries = qsizetype(m_entries.size());
}

void TFoldedTexts::setWithRest(bool withRest)
{
    if (withRest == m_withRest)
        return;
    m_withRest = withRest;
    // Entries built under the other setting lack or carry rest text, so all of them are dropped.
    clear();
}

void TFoldedTexts::clear()
{
    m_entries.clear();
    // Also asks the buffers to release their memory, not only to empty.
    m_entries.shrink_to_fit();
    m_fieldText.clear();
    m_fieldText.shrink_to_fit();
    m_restText.clear();
    m_restText.shrink_to_fit();
    m_keptBytes = 0;
    m_keptEntries = 0;
}

qsizetype TFoldedTexts::bytes() const
{
    // Counts capacity, so room reserved by foldAll but not yet used is included.
    return qsizetype(m_fieldText.capacity() + m_restText.capacity() + m_entries.capacity() * sizeof(Entry));
}
