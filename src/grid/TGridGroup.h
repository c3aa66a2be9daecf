#pragma once

#include "grid/TGridColumn.h"

#include <QString>

class TGridRow;

// The rows of a grouped grid that share one group key.
class TGridGroup
{
public:
    // The lowered group value shared by the group's rows.
    QString Key;
    TCompareKind CompareKind = ckText;
    // Collapsed groups show their header row only.
    bool Expanded = true;
    bool HasVisibleRows = false;
    int VisibleCount = 0;
    int TotalCount = 0;
    // Set before an incremental regrouping; a stale group left without rows
    // is removed.
    bool Stale = false;

    // Layout of the last refresh: the first visible row of the group in sort
    // order (its value, as written, heads the group) and the header's
    // display row (0 when the group is not displayed).
    TGridRow *FirstVisible = nullptr;
    int HeaderRow = 0;
    // Its rows lie in [RowBegin, RowEnd) of the sorted record list.
    qsizetype RowBegin = 0;
    qsizetype RowEnd = 0;
};
