#pragma once
// A colour as four 8-bit channels, the form designers write tints in.

#include <cstdint>

#include "platform/math/vec.h"

namespace dh {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Color32, Color32) = default;
    // Each channel divided by 255.
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

}  // namespace dh
