/*
 * Builds rows with empty value and override slots, picks the paint style by precedence, and trims
 * storage after loading.
 */
#include "TGridRow.h"

TGridRow::TGridRow(int columnCount)
    : Values(columnCount)
    , Overrides(columnCount)
{
}

TGridRow::~TGridRow() = default;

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
