#pragma once

#include "core/TDisplayStyle.h"

#include <QColor>
#include <QPalette>

// Turns the stored colours (0x00BBGGRR or a system colour reference) into
// QColor, system colours through the palette.
class TColorResolver
{
public:
    static QColor toQColor(TColor color, const QPalette &palette);
};
