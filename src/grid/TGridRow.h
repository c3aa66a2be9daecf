#pragma once

#include "core/TDisplayStyle.h"
#include "grid/TRowValues.h"

#include <QString>

class TGrid;
class TGridGroup;

// Base of every record shown in a grid (books, authors, loans, borrowers).
// Every stored value of a record is a text at a fixed index of Values, so the
// grids, the filters, the search and the exports read all records the same
// way. The record classes create Values and Overrides with as many entries as
// their grid has columns and say which index holds which field.
class TGridRow
{
public:
    // columnCount: number of entries of Values and Overrides, all empty.
    explicit TGridRow(int columnCount);
    virtual ~TGridRow();
    TGridRow(const TGridRow &) = delete;
    TGridRow &operator=(const TGridRow &) = delete;

    // Tool tip of the record in the picture view; empty for none.
    virtual QString GetHint() const = 0;

    // Text shown, grouped, sorted and copied for a column: the override when
    // it is not empty, else the value.
    QStringView cellText(int index) const
    {
        const QStringView o = Overrides.isNull() ? QStringView() : Overrides.value(index);
        return o.isEmpty() ? Values.value(index) : o;
    }

    // Style the row is painted with: the state style when it has a colour,
    // else the linked row's style when that one applies to its links, else
    // the row's own style.
    const TDisplayStyle &effectiveStyle() const;

    // Gives back the spare capacity of Values and Overrides (after loading).
    void squeeze();

    // One text per data column; see TRowValues for the storage.
    TRowValues Values;
    // Same length as Values; a non-empty entry is used instead of the value.
    // Usually null (nothing allocated) since only a few lists set overrides.
    TRowValues Overrides;
    // The row passes the current filter.
    bool Visible = true;
    // Where the quick filter keeps the folded texts of this row (-1: none
    // yet); only the filter reads and writes it.
    int FilterSlot = -1;
    // Grid showing the row, if any.
    TGrid *Grid = nullptr;
    // Group the row belongs to while its grid is grouped.
    TGridGroup *Group = nullptr;
    // Row whose style this one may take (loans: their borrower).
    TGridRow *LinkedRow = nullptr;
    // The record's own colours.
    TDisplayStyle Style = TDisplayStyle::plain();
    // State colours; they win over Style while Color is not TColors::None.
    TDisplayStyle AlertStyle = noAlert();

    static constexpr TDisplayStyle noAlert()
    {
        TDisplayStyle s = TDisplayStyle::plain();
        s.Color = TColors::None;
        return s;
    }
};
