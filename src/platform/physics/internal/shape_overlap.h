#pragma once
// Exact overlap, containment and push-out tests between world shapes. Touching counts as
// overlapping, so a contact begins on the first touch.

#include "platform/physics/world_shape.h"

namespace dh {

bool Overlaps(const WorldShape& x, const WorldShape& y);

// The point lies inside or on the surface of the shape.
bool Contains(const WorldShape& shape, Vec3 point);

struct Penetration {
    bool hit = false;
    Vec3 normal;  // unit; moving the rounded shape along it by `depth` separates the two
    float depth = 0;
};
// How far and which way the rounded shape `mover` must go to stop overlapping `solid`. When the
// cores meet there is no preferred direction, and `fallback` (a unit vector) is used.
Penetration PenetrationOf(const WorldShape& mover, const WorldShape& solid, Vec3 fallback);

}  // namespace dh
