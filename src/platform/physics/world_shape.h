#pragma once
// A volume resolved to world space, the only thing the overlap, ray and push-out tests look at.
// Spheres, capsules and movement controllers are a core segment swept by a radius (a sphere's
// segment has no length); boxes are oriented boxes.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/vec.h"

namespace dh {

class Transform;

struct Aabb {
    Vec3 min, max;
    // Touching boxes overlap: contacts count from the first touch.
    bool Overlaps(const Aabb& o) const {
        // Bitwise, not short-circuited: branch-free in the broad phase's inner loop.
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) &
               (min.z <= o.max.z) & (o.min.z <= max.z);
    }
    // The smallest box holding both, grown by `margin` on every side.
    Aabb Merged(const Aabb& o, float margin = 0) const {
        Vec3 m{margin, margin, margin};
        return {Vec3{std::fmin(min.x, o.min.x), std::fmin(min.y, o.min.y), std::fmin(min.z, o.min.z)} - m,
                Vec3{std::fmax(max.x, o.max.x), std::fmax(max.y, o.max.y), std::fmax(max.z, o.max.z)} + m};
    }
};

enum class ShapeKind : uint8_t { Rounded, Box };

struct WorldShape {
    ShapeKind kind = ShapeKind::Rounded;
    // Rounded: the core segment and the radius around it.
    Vec3 a, b;
    float radius = 0;
    // Box: centre, unit axes and half extents along them.
    Vec3 center;
    Vec3 axis[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    Vec3 half;

    static WorldShape Rounded(Vec3 a, Vec3 b, float radius) {
        // Every field named: cheaper than defaults overwritten.
        return {ShapeKind::Rounded,
                a,
                b,
                std::fabs(radius),
                {},
                {Vec3::Right(), Vec3::Up(), Vec3::Forward()},
                {}};
    }
    static WorldShape Box(Vec3 center, Quat rotation, Vec3 half);

    Aabb Bounds() const;
    // Bounds() of a rounded shape.
    Aabb RoundedBounds() const {
        Vec3 r{radius, radius, radius};
        Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        return {lo - r, hi + r};
    }
    // False when any number is NaN or infinite (a broken transform); such volumes are left out.
    bool IsFinite() const;
    Vec3 ToBoxLocal(Vec3 world) const;
    Vec3 FromBoxLocal(Vec3 local) const;
    WorldShape Moved(Vec3 offset) const;
    // Exactly the same volume (the factories fill the fields of the other kind alike).
    bool operator==(const WorldShape&) const = default;
};

// The same volume as `==` finds it, for shapes made by the factories (which fill the fields of
// the other kind alike): only the fields of the shape's own kind are compared.
inline bool SameVolume(const WorldShape& x, const WorldShape& y) {
    if (x.kind != y.kind) return false;
    if (x.kind == ShapeKind::Rounded) return x.a == y.a && x.b == y.b && x.radius == y.radius;
    return x.center == y.center && x.half == y.half && x.axis[0] == y.axis[0] && x.axis[1] == y.axis[1] &&
           x.axis[2] == y.axis[2];
}

// An object's world position, rotation and scale, read once (each read walks the parent chain).
struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    static WorldPose Of(const Transform& t);
    Vec3 Point(Vec3 local) const { return position + rotation * Scale(scale, local); }
};

// Component access by index, for loops over the three axes.
constexpr float Axis(Vec3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
constexpr void SetAxis(Vec3& v, int i, float value) {
    (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value;
}
inline Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline Aabb WorldShape::Bounds() const {
    if (kind == ShapeKind::Rounded) return RoundedBounds();
    Vec3 extent = Abs(axis[0]) * half.x + Abs(axis[1]) * half.y + Abs(axis[2]) * half.z;
    return {center - extent, center + extent};
}

inline bool WorldShape::IsFinite() const {
    if (kind == ShapeKind::Rounded) return dh::IsFinite(a) && dh::IsFinite(b) && std::isfinite(radius);
    return dh::IsFinite(center) && dh::IsFinite(half) && dh::IsFinite(axis[0]) && dh::IsFinite(axis[1]) &&
           dh::IsFinite(axis[2]);
}

inline Vec3 WorldShape::ToBoxLocal(Vec3 world) const {
    Vec3 d = world - center;
    return {Dot(d, axis[0]), Dot(d, axis[1]), Dot(d, axis[2])};
}

}  // namespace dh
