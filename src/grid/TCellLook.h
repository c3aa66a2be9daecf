#pragma once

#include "core/TColourSchemes.h"
#include "core/TDisplayStyle.h"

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
