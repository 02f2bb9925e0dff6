/*
 * Computes how well two colours stand apart by undoing the sRGB curve per channel, weighting the
 * results into a luminance and comparing those.
 */
#include "platform/ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace dh::ui {

namespace {

float Linear(float channel) {
    const float c = Clamp01(channel);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(Color a, Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Lighter over darker, so argument order does not matter. Alpha is ignored; flatten
    // translucent colours with Over first.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color below) {
    const float a = Clamp01(top.a);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

}  // namespace dh::ui
