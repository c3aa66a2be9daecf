#pragma once

#include <QList>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TGridRow;

// The folded texts of the rows of one list, kept for the quick filter so that
// a keystroke only searches: each row's values are folded once (TFilterText)
// when the row is first seen and again only after they changed
// (TRowValues::revision()).
//
// Two buffers hold the texts, each value followed by a line break so that
// words (which hold no line break) never match across two values: one has
// the searched fields of every row back to back, in the order given at
// construction, so that a keystroke reads one compact run of memory; the
// other has every other value, read only when the whole record is searched.
// The row finds its entry through TGridRow::FilterSlot. Texts of rows that
// changed or went stay in the buffers until compact() drops them.
class TFoldedTexts
{
public:
    static constexpr int MaxFields = 6;

    // fields: the value indexes searched one by one, at most MaxFields.
    TFoldedTexts(std::initializer_list<int> fields);

    int fieldCount() const { return int(m_fields.size()); }

    // Whether the values other than the searched fields are kept too (only
    // a search of the whole record reads them). Changing it drops every
    // entry: the rows fold again when next seen.
    void setWithRest(bool withRest);
    bool withRest() const { return m_withRest; }

    // Makes the row's entry current (folding when needed) and returns its
    // slot. The views below stay valid until the next call of slotOf or compact.
    int slotOf(TGridRow *row);
    // Whether the row's entry is current (nothing to fold).
    bool isCurrent(const TGridRow *row) const;
    // Field f of the entry, or the fields first..last as one range.
    std::string_view field(int slot, int f) const { return fields(slot, f, f); }
    std::string_view fields(int slot, int first, int last) const;
    // Every value of the row that is not a searched field (empty unless
    // withRest()).
    std::string_view rest(int slot) const;

    // Folds every row of rows that has no current entry, into buffers grown
    // once to the size needed (after loading).
    void foldAll(const QList<TGridRow *> &rows);
    // Keeps only the entries of rows, once the texts held have grown to
    // twice what the last compaction kept (the texts of rows that changed or
    // went are dead weight by then).
    void compact(const QList<TGridRow *> &rows);
    void clear();
    // Bytes held by the texts and the entries (capacity).
    qsizetype bytes() const;

private:
    struct Entry
    {
        const TGridRow *row = nullptr;
        quint32 revision = 0;
        // In m_fieldText: where the first field starts, where each ends (its
        // line break excluded), and where the entry ends.
        quint32 start = 0;
        std::array<quint32, MaxFields> fieldEnd{};
        quint32 end = 0;
        // In m_restText.
        quint32 restStart = 0;
        quint32 restEnd = 0;
    };
    void fold(TGridRow *row, Entry &entry);

    std::vector<int> m_fields;
    std::vector<Entry> m_entries;
    std::string m_fieldText;
    std::string m_restText;
    // What the last compaction kept: texts and entries.
    qsizetype m_keptBytes = 0;
    qsizetype m_keptEntries = 0;
    bool m_withRest = false;
};
