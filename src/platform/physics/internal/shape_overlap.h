#pragma once
// Exact overlap, containment and push-out tests between world shapes. Touching counts as
// overlapping, so a contact begins on the first touch.

#include "platform/physics/internal/closest_points.h"
#include "platform/physics/world_shape.h"

namespace dh {

bool Overlaps(const WorldShape& x, const WorldShape& y);

// How far apart two surfaces may be and still touch, against rounding.
inline constexpr float kSurfaceTolerance = 1e-5f;
inline bool WithinSquared(float distanceSquared, float reach) {
    const float r = reach + kSurfaceTolerance;
    return distanceSquared <= r * r;
}
// Overlaps, with the cases the contact step meets most inline (a sphere, first, against a sphere
// or a capsule; a sphere and a box either way round): the same arithmetic, so the same answers.
inline bool OverlapsInline(const WorldShape& x, const WorldShape& y) {
    if (x.kind == ShapeKind::Rounded) {
        if (y.kind == ShapeKind::Rounded) {
            if ((x.b - x.a).LengthSquared() <= kNoLength)
                return WithinSquared(PointSegmentDistanceSquared(x.a, y.a, y.b), x.radius + y.radius);
        } else if (x.a == x.b) {
            return WithinSquared(BoxDistanceSquared(y.ToBoxLocal(x.a), y.half), x.radius);
        }
    } else if (y.kind == ShapeKind::Rounded && y.a == y.b) {
        return WithinSquared(BoxDistanceSquared(x.ToBoxLocal(y.a), x.half), y.radius);
    }
    return Overlaps(x, y);
}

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
