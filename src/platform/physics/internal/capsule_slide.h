#pragma once
// Collide-and-slide of a rounded volume through solid shapes: the motion is cut into steps no
// longer than a fraction of the radius, and after each step the volume is pushed out of whatever
// it entered along the contact normal. Pushing out removes exactly the part of the motion that
// went into a surface, so what runs along the surface is kept.

#include <span>

#include "platform/physics/collision_flags.h"
#include "platform/physics/world_shape.h"

namespace dh {

struct SlideResult {
    Vec3 displacement;
    CollisionFlags flags = CollisionFlags::None;
};

SlideResult SlideCapsule(const WorldShape& mover, Vec3 motion, std::span<const WorldShape> obstacles);

}  // namespace dh
