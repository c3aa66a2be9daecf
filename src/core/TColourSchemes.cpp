/*
 * Colour arithmetic on 0x00BBGGRR values for list selections and gradients, with no state of its
 * own. A scheme gives a base colour, the base colour gives the six selection colours through Tint,
 * and a settings choice gives a selection look. Gradients become lists of bands whose colours are
 * interpolated one byte channel at a time.
 */
#include "TColourSchemes.h"

#include "core/TTint.h"

#include <cmath>

namespace {

int channel(TColor c, int shift)
{
    // Shift 0 gives red, 8 gives green and 16 gives blue in the 0x00BBGGRR layout.
    return int((c >> shift) & 0xFF);
}

// Rounded to the nearest integer, ties to even.
int nearest(double v)
{
    // nearbyint uses the current rounding mode, which is round-half-to-even by default: 2.5 gives
    // 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

// a * b / c rounded half away from zero, as the system's MulDiv does.
int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = (long long)a * b;
    const long long q = c;
    // Half the divisor is added to the absolute product before dividing. Example: mulDiv(1, 5, 2)
    // gives (5 + 1) / 2 = 3, and mulDiv(-1, 5, 2) gives -3.
    const long long half = (q < 0 ? -q : q) / 2;
    const bool negative = (p < 0) != (q < 0);
    const long long ap = p < 0 ? -p : p;
    const long long aq = q < 0 ? -q : q;
    const long long r = (ap + half) / aq;
    return int(negative ? -r : r);
}

} // namespace

TColor schemeBaseColour(TScheme scheme, TColor highlight, TColor custom)
{
    switch (scheme) {
    case TScheme::sDefault:
        return highlight;
    case TScheme::sGreen:
        // In the BGR layout 0x0000FF is red and 0xFF0000 is blue.
        return 0x008000;
    case TScheme::sMoney:
        return 0xC0DCC0;
    case TScheme::sRed:
        return 0x0000FF;
    case TScheme::sBlue:
        return 0xFF0000;
    case TScheme::sFuchsia:
        return 0xFF00FF;
    case TScheme::sYellow:
        return 0x00FFFF;
    case TScheme::sOrange:
        return 0x0080FF;
    case TScheme::sTeal:
        return 0x808000;
    case TScheme::sGray:
        return 0x808080;
    case TScheme::sWindows:
        return 0;
    case TScheme::sCustom:
        return custom;
    }
    // Reached only for a value outside the enumerators.
    return highlight;
}

TSelectionColours selectionColours(TScheme scheme, TColor base)
{
    if (scheme == TScheme::sWindows)
        return {0xFEF4EB, 0xFEE4CF, 0xDDAC84, 0xEBD0BB, 0xFEF7F1, 0xFEEDDE};
    // All six colours derive from one tint of the base colour.
    const TColor a = Tint(base, 432);
    return {Tint(a, 487), Tint(a, 460), a, Tint(a, 421), Tint(a, 492), Tint(a, 474)};
}

TSelectionLook selectionLook(int choice, TColor historical, TColor areaColour, TColor areaColourTo,
                             TColor selectionColour)
{
    switch (choice) {
    case 0:
        return {false, TScheme::sDefault, 0};
    case 1:
        return {true, TScheme::sDefault, 0};
    case 3:
        return {true, TScheme::sCustom, historical};
    case 4:
        return {true, TScheme::sCustom, areaColour};
    case 5:
        return {true, TScheme::sCustom, areaColourTo};
    case 6:
        return {true, TScheme::sCustom, selectionColour};
    case 2:
    default:
        // Choice 2 and any unlisted choice give the fixed Windows look with a gradient.
        return {true, TScheme::sWindows, 0};
    }
}

QList<TGradientBand> gradientBands(int top, int height, TColor c1, TColor c2, int n)
{
    QList<TGradientBand> bands;
    // With no second colour, equal colours or no band count, one band of c1 fills the whole
    // height.
    if (c2 == TColors::None || c1 == c2 || n < 1) {
        bands.append({top, height, c1});
        return bands;
    }
    bands.reserve(n);
    const double step = double(height) / n;
    // Each band is one pixel taller than the rounded step so that rounded tops leave no gap.
    // Example: height 10 and n = 4 give step 2.5, bands 3 pixels high and tops 0, 2, 5 and 8.
    const int bandHeight = nearest(step) + 1;
    for (int i = 0; i < n; ++i) {
        TColor colour = 0;
        for (int shift : {0, 8, 16}) {
            const int from = channel(c1, shift);
            const int to = channel(c2, shift);
            // The offset grows by i/n of the distance, so the last band stops at (n-1)/n of the
            // way. Example: channels 0 to 255 with n = 4 give 0, 64, 128 and 191.
            const int value = from + nearest(double(i) * (to - from) / n);
            colour |= TColor(value & 0xFF) << shift;
        }
        bands.append({top + nearest(i * step), bandHeight, colour});
    }
    return bands;
}

QList<TGradientBand> windowGradientBands(int extent, TColor begin, TColor end, int n)
{
    QList<TGradientBand> bands;
    if (n < 2 || extent <= 0)
        return bands;
    bands.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Band edges are scaled from the extent, so the bands tile it without overlap.
        const int from = mulDiv(i, extent, n);
        const int to = mulDiv(i + 1, extent, n);
        TColor colour = 0;
        for (int shift : {0, 8, 16}) {
            const int a = channel(begin, shift);
            const int b = channel(end, shift);
            // Dividing by n - 1 makes the first band begin and the last band end exactly; n >= 2
            // keeps the divisor non-zero.
            colour |= TColor((a + mulDiv(i, b - a, n - 1)) & 0xFF) << shift;
        }
        // Zero-width bands are skipped when the extent is smaller than n. Example: extent 3 with n
        // = 4 gives edges 0, 1, 2, 2 and 3, so three bands.
        if (to > from)
            bands.append({from, to - from, colour});
    }
    return bands;
}

TColourPair gradientPreset(TGradientPreset preset, TColor historical)
{
    switch (preset) {
    case TGradientPreset::Historical:
        return {0x000000, historical};
    case TGradientPreset::HistoricalPlain:
        return {historical, historical};
    case TGradientPreset::Pastel:
        return {Tint(historical, 480), historical};
    case TGradientPreset::PastelPlain:
        return {Tint(historical, 432), Tint(historical, 432)};
    case TGradientPreset::Uniform:
        return {Tint(0xC0C0C0, 480), 0xC0C0C0};
    }
    // Reached only for a value outside the enumerators.
    return {historical, historical};
}
