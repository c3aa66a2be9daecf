#include "TGridRow.h"

#include "TRowEdits.h"

TGridRow::TGridRow(int columnCount)
    : Values(columnCount)
    , Overrides(columnCount)
{
}

TGridRow::~TGridRow()
{
    // A row the quick filter knows goes: what it kept of its list no longer
    // holds (another row may come at the same address).
    if (FilterSlot >= 0)
        TRowEdits::note();
}

const TDisplayStyle &TGridRow::effectiveStyle() const
{
    if (AlertStyle.Color != TColors::None)
        return AlertStyle;
    if (LinkedRow && LinkedRow->Style.ApplyOnLinks)
        return LinkedRow->Style;
    return Style;
}

void TGridRow::squeeze()
{
    Values.squeeze();
    Overrides.squeeze();
}
