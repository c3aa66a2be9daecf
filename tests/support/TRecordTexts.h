#pragma once

#include "grid/TGridRow.h"

#include <QStringList>

// Every stored text of a record and its style, to compare a record before
// and after an operation that must leave it alone.
inline QStringList recordTexts(const TGridRow &record, int columns)
{
    QStringList texts;
    for (int c = 0; c < columns; ++c)
        texts << record.Values.text(c);
    texts << QString::number(record.Style.Color) << QString::number(record.Style.FontBold);
    return texts;
}
