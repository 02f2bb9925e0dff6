#pragma once
// Legibility of text on a background, by the usual measure: relative luminance of sRGB colours
// and the contrast ratio (L1 + 0.05) / (L2 + 0.05), from 1 (none) to 21 (black on white). Body
// text wants 4.5 or more.

#include "platform/math/vec.h"

namespace dh::ui {

float RelativeLuminance(Color c);
float ContrastRatio(Color a, Color b);
// `top` drawn over `below` with its alpha.
Color Over(Color top, Color below);

}  // namespace dh::ui
