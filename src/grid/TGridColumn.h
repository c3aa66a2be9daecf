#pragma once

#include <QString>

// How two values of a column compare (the numbers are stored in settings
// and used by the column sets; 6 is not used).
enum TCompareKind : int {
    ckText = 0,    // locale-aware text
    ckInteger = 1, // whole numbers, other texts by code units
    ckDecimal = 2, // decimal numbers, other texts by code units
    ckDate = 3,    // dd/mm/yyyy dates, other texts by code units
    ckYesNo = 4,   // "0" before "1"
    ckRating = 5,  // by the rank of the rating type
    ckSeries = 7,  // "Cycle (n/m)": same cycle by volume number
};

// One column of a grid: what it shows, where and how it sorts, groups and
// prints. Every column reads the value of its rows at DataIndex - 1.
class TGridColumn
{
public:
    TGridColumn() = default;
    TGridColumn(const QString &name, TCompareKind kind, bool picture, const QString &caption, bool visible);

    QString Name;
    QString Caption;
    bool Visible = false;
    // False when the column has no name: neither shown nor offered.
    bool Available = true;
    int Width = 150;
    // 1-based display order among the columns.
    int Order = 0;
    // 1-based index into the rows' values; the column's number in settings.
    int DataIndex = 0;
    // 0: no sort key; 1 to 4: user criterion; 1000 and above: fixed key
    // applied before the user criteria.
    int Sort = 0;
    // A user criterion in descending order (set by a click on the header;
    // kept for the session only).
    bool Descending = false;
    bool Grouped = false;
    TCompareKind CompareKind = ckText;
    // Grid column in which the column is displayed, -1 when it is not.
    int GridPosition = -1;
    bool Printable = false;
    bool PictureColumn = false;

    static constexpr int FixedSortBase = 1000;
    static constexpr int DefaultWidth = 150;

    // Renames; the caption follows when it was the old name. The column is
    // available exactly when the name is not empty.
    void SetName(const QString &name);

    bool isFixedSort() const { return Sort >= FixedSortBase; }
    // Index into TGridRow::Values.
    int valueIndex() const { return DataIndex - 1; }
};
