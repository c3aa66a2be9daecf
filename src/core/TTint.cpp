/*
 * Sets a colour's lightness while keeping its hue and saturation, computing each channel from the
 * sum of the largest and smallest channel.
 */
#include "TTint.h"

#include <algorithm>

namespace {

int tintChannel(int x, int s, int L)
{
    // Out-of-range inputs return the channel unchanged.
    if (x < 0 || x > 255 || s < 0 || s > 510 || L < 0 || L > 510)
        return x;
    int result;
    // s is 0 only for black and 510 only for white; both become grey at L/2.
    if (s == 0 || s == 510) {
        result = L / 2;
    } else if (s <= 255) {
        // Example: red (255,0,0) has s=255; with L=510, each channel becomes 0+510-255 = 255,
        // which is white.
        result = L <= 255 ? x * L / s : x * (510 - L) / s + L - 255;
    } else {
        const int xp = 255 - x;
        const int sp = 510 - s;
        result = L <= 255 ? L - xp * L / sp : 255 - xp * (510 - L) / sp;
    }
    return result & 0xFF; // modulo 256, negative values included
}

} // namespace

TColor Tint(TColor colour, int L)
{
    const int r = int(colour & 0xFF);
    const int g = int((colour >> 8) & 0xFF);
    const int b = int((colour >> 16) & 0xFF);
    const int s = std::max({r, g, b}) + std::min({r, g, b});
    return TColors::rgb(tintChannel(r, s, L), tintChannel(g, s, L), tintChannel(b, s, L));
}
