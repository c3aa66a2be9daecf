/*
 * Chooses the colours and font style of a grid cell by layering styles: the grid style first, then
 * the selection, then the row's own or linked style, then its alert style. Group header rows take
 * the group style or the selection instead. A separate helper fits a header caption to its room,
 * measuring text only through the width function the caller passes.
 */
#include "TCellLook.h"

#include "grid/TGridRow.h"

namespace {
TCellLook fromStyle(const TDisplayStyle &s, bool frame = false)
{
    return {s.Color, s.ColorTo, s.FontColor, s.FontBold, s.FontItalic, frame};
}

bool isWindowColour(TColor c, TColor window)
{
    return c == TColors::Window || c == window;
}
} // namespace

TCellLook chooseCellLook(const TCellLookInput &in)
{
    TCellLook look = fromStyle(in.gridStyle);
    // Both selection looks keep the grid style's bold and italic. A gradient selection paints its
    // two selection colours with window text and a frame; otherwise the system highlight is used,
    // with no frame.
    const TCellLook selectedLook = in.gradientSelection
                                       ? TCellLook{in.selection.top, in.selection.bottom, TColors::WindowText,
                                                   look.bold, look.italic, true}
                                       : TCellLook{TColors::Highlight, TColors::Highlight,
                                                   TColors::HighlightText, look.bold,
                                                   look.italic, false};
    if (in.group) {
        // A header keeps the group style when unselected or under a transparent gradient
        // selection; it gets the frame only when it is selected under a gradient.
        if (!in.selected || (in.gradientSelection && in.transparentSelect)) {
            look = fromStyle(in.groupStyle, in.selected && in.gradientSelection);
        } else {
            look = selectedLook;
        }
        return look;
    }
    if (in.selected)
        look = selectedLook;
    // The row's style shows only when the row is unselected or the selection is transparent. A
    // linked row's style wins when it asks to apply on links.
    if ((!in.selected || in.transparentSelect) && in.record) {
        const TGridRow &row = *in.record;
        const TDisplayStyle &own =
            row.LinkedRow && row.LinkedRow->Style.ApplyOnLinks ? row.LinkedRow->Style : row.Style;
        // A row whose colours are both the window colour would hide a transparent selection, so it
        // keeps the selection colours and takes only its font style.
        const bool plainUnderSelection =
            in.selected && isWindowColour(own.Color, in.window) && isWindowColour(own.ColorTo, in.window);
        if (!plainUnderSelection)
            look = fromStyle(own, look.frame);
        else {
            look.bold = own.FontBold;
            look.italic = own.FontItalic;
        }
        // An alert style with a set colour overrides everything before it, but the frame is kept.
        if (row.AlertStyle.Color != TColors::None)
            look = fromStyle(row.AlertStyle, look.frame);
    }
    return look;
}

QString shortenCaption(const QString &caption, int room, const std::function<int(QStringView)> &width)
{
    // For example, with room 100, a caption 120 pixels wide is shortened and one 90 pixels wide is
    // kept. Prefixes are tried from the longest down to a single character.
    if (width(caption) <= room - 10)
        return caption;
    const QString dots = QStringLiteral("...");
    for (qsizetype n = caption.size() - 1; n >= 1; --n) {
        const QString shortened = caption.left(n) + dots;
        if (width(shortened) <= room - 10)
            return shortened;
    }
    QString rest = dots;
    while (!rest.isEmpty() && width(rest) >= room - 5)
        rest.remove(0, 1);
    return rest;
}
