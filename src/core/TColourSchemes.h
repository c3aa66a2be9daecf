#pragma once

#include "core/TDisplayStyle.h"

#include <QList>

// The selection looks of the lists, the bands of the gradients and the
// presets of the gradient colours: colour arithmetic only, on resolved RGB
// values (0x00BBGGRR; resolve system colours first).

// The selection schemes of a list.
enum class TScheme { sDefault, sGreen, sMoney, sRed, sBlue, sFuchsia, sYellow, sOrange, sTeal, sGray, sWindows, sCustom };

// The six colours a selected row is painted with.
struct TSelectionColours
{
    TColor top;         // gradient top
    TColor bottom;      // gradient bottom
    TColor frame;
    TColor corner;
    TColor innerTop;    // inner top line
    TColor innerBottom; // inner bottom line
    friend bool operator==(const TSelectionColours &, const TSelectionColours &) = default;
};

// The base colour of a scheme: highlight for sDefault, custom for sCustom,
// the scheme's own colour otherwise (sWindows has none: 0).
TColor schemeBaseColour(TScheme scheme, TColor highlight, TColor custom);
// The selection set of a scheme from its base colour (fixed for sWindows).
TSelectionColours selectionColours(TScheme scheme, TColor base);

// The lists' selection look chosen in the settings (SelectionScheme 0...6).
struct TSelectionLook
{
    bool gradient = true;
    TScheme scheme = TScheme::sWindows;
    TColor custom = 0; // for sCustom; may be a system colour reference
};
// historical: the list's own colour (books green, authors red...);
// areaColour / areaColourTo: its gradient pair; selectionColour: SelectionColor.
TSelectionLook selectionLook(int choice, TColor historical, TColor areaColour, TColor areaColourTo,
                             TColor selectionColour);

// One band of a vertical gradient fill.
struct TGradientBand
{
    int top;
    int height;
    TColor colour;
    friend bool operator==(const TGradientBand &, const TGradientBand &) = default;
};
// The bands of a cell's gradient from c1 at the top to c2 at the bottom, in
// n bands over height pixels from top; one band of c1 when c2 is None.
QList<TGradientBand> gradientBands(int top, int height, TColor c1, TColor c2, int n);
// The bands of a window's gradient along an extent of pixels, from begin to
// end (n bands, n >= 2).
QList<TGradientBand> windowGradientBands(int extent, TColor begin, TColor end, int n);

// The five presets of the gradient dialog, applied to a list's historical
// colour: the left and right colours of its pair.
enum class TGradientPreset { Historical, HistoricalPlain, Pastel, PastelPlain, Uniform };
struct TColourPair
{
    TColor left;
    TColor right;
    friend bool operator==(const TColourPair &, const TColourPair &) = default;
};
TColourPair gradientPreset(TGradientPreset preset, TColor historical);
