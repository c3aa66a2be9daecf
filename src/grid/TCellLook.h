#pragma once

#include "core/TColourSchemes.h"
#include "core/TDisplayStyle.h"

#include <QString>

#include <functional>

class TGridRow;

// The colours and font style a cell of a list is painted with, chosen from
// the list's style, the group style, the row's own, linked and state styles
// and the selection. Colours may still be system colour references.
struct TCellLook
{
    TColor top = TColors::Window;
    TColor bottom = TColors::Window;
    TColor font = TColors::WindowText;
    bool bold = false;
    bool italic = false;
    // The selection frame is drawn around the row.
    bool frame = false;
};

struct TCellLookInput
{
    bool group = false;    // a group header row
    bool selected = false; // selected, or inside the range being selected
    bool gradientSelection = true;
    bool transparentSelect = false;
    TDisplayStyle gridStyle = TDisplayStyle::plain();
    TDisplayStyle groupStyle = TDisplayStyle::group();
    const TGridRow *record = nullptr; // the data row's record
    TSelectionColours selection{};
    // The window colour, resolved, to tell a plain style under a
    // transparent selection.
    TColor window = 0xFFFFFF;
};

TCellLook chooseCellLook(const TCellLookInput &in);

// A header caption made to fit its room: when wider than room - 10 pixels,
// the longest prefix that fits in room - 10 pixels followed by "..."; when
// not even one character fits, "..." shortened from the left until it is
// narrower than room - 5 pixels (possibly empty).
QString shortenCaption(const QString &caption, int room, const std::function<int(QStringView)> &width);
