#pragma once
// Where a ray first enters a world shape.

#include <optional>

#include "platform/physics/world_shape.h"

namespace dh {

struct RayEntry {
    float distance;
    Vec3 normal;  // unit, facing the ray's side
};

// `direction` is a unit vector and the origin lies outside the shape. Shapes with no size are
// never hit.
std::optional<RayEntry> RayEnter(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance);

// Whether the ray's first maxDistance (origin included) passes through the box: a cheap filter.
bool RayTouches(const Aabb& box, Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace dh
