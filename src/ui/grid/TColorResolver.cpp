/*
 * Maps a stored TColor to a QColor. TColors::None gives an invalid QColor. A system reference is
 * looked up in the given palette by its offset from TColors::SystemBase. Any other value is read
 * as 0x00BBGGRR.
 */
#include "TColorResolver.h"

QColor TColorResolver::toQColor(TColor color, const QPalette &palette)
{
    if (color == TColors::None)
        return {};
    if (TColors::isSystem(color)) {
        switch (color - TColors::SystemBase) {
        case 5: // window
            return palette.color(QPalette::Base);
        case 8: // window text
            return palette.color(QPalette::Text);
        case 13: // highlight
            return palette.color(QPalette::Highlight);
        case 14: // highlight text
            return palette.color(QPalette::HighlightedText);
        case 15: // button face
            return palette.color(QPalette::Button);
        case 18: // button text
            return palette.color(QPalette::ButtonText);
        case 23: // info text
            return palette.color(QPalette::ToolTipText);
        case 24: // info background
            return palette.color(QPalette::ToolTipBase);
        // Any system offset without a role of its own falls back to the palette's window colour.
        default:
            return palette.color(QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
