#pragma once

#include <QtGlobal>

// A colour as stored everywhere in Tomary: 0x00BBGGRR for an RGB value, or
// 0xFF000000 + index for a system colour, resolved to RGB when painting.
using TColor = quint32;

namespace TColors {
constexpr TColor None = 0x1FFFFFFF;            // "no colour" where a style is optional
constexpr TColor SystemBase = 0xFF000000;
constexpr TColor Highlight = SystemBase + 13;  // -16777203 in the INI file
constexpr TColor HighlightText = SystemBase + 14;
constexpr TColor Window = SystemBase + 5;      // -16777211
constexpr TColor WindowText = SystemBase + 8;  // -16777208
constexpr TColor InfoBackground = SystemBase + 24; // -16777192
constexpr TColor GroupGradientEnd = 0xF0FBFF;

constexpr bool isSystem(TColor c) { return (c & 0xFF000000u) == SystemBase; }
constexpr TColor rgb(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }
} // namespace TColors

// How a row or a group header row is painted.
struct TDisplayStyle
{
    TColor Color = TColors::Window;
    TColor ColorTo = TColors::Window;
    TColor FontColor = TColors::WindowText;
    bool FontBold = false;
    bool FontItalic = false;
    bool ApplyOnLinks = false;

    static constexpr TDisplayStyle plain() { return {}; }
    static constexpr TDisplayStyle group()
    {
        return {TColors::InfoBackground, TColors::GroupGradientEnd, TColors::WindowText, false, false, false};
    }
    // A state style with both background colours set to one value.
    static constexpr TDisplayStyle flat(TColor background)
    {
        return {background, background, TColors::WindowText, false, false, false};
    }

    friend constexpr bool operator==(const TDisplayStyle &, const TDisplayStyle &) = default;
};
