#pragma once
// Which sides of a movement controller met something during its last move.

#include <cstdint>

namespace dh {

enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return CollisionFlags(uint8_t(a) | uint8_t(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (uint8_t(set) & uint8_t(flag)) != 0;
}

}  // namespace dh
