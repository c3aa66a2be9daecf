#pragma once

#include "core/TDisplayStyle.h"

// The colour with the same hue and saturation and the lightness L, on a scale
// of 0 (black) to 510 (white). colour must be an RGB value (0x00BBGGRR):
// resolve system colours first. L outside 0...510 leaves the colour unchanged.
TColor Tint(TColor colour, int L);
