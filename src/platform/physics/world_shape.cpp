#include "platform/physics/world_shape.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace dh {

namespace {
// Transforms keep their rotations unit length; normalise only the ones that drifted.
Quat UnitRotation(Quat q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return std::fabs(n - 1) < 1e-4f ? q : q.Normalized();
}
}  // namespace

WorldShape WorldShape::Rounded(Vec3 a, Vec3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Rounded;
    s.a = a;
    s.b = b;
    s.radius = std::fabs(radius);
    return s;
}

WorldShape WorldShape::Box(Vec3 center, Quat rotation, Vec3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    Quat q = UnitRotation(rotation);
    s.axis[0] = q * Vec3::Right();
    s.axis[1] = q * Vec3::Up();
    s.axis[2] = q * Vec3::Forward();
    s.half = Abs(half);
    return s;
}

Aabb WorldShape::Bounds() const {
    if (kind == ShapeKind::Rounded) {
        Vec3 r{radius, radius, radius};
        Vec3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
        Vec3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
        return {lo - r, hi + r};
    }
    Vec3 extent = Abs(axis[0]) * half.x + Abs(axis[1]) * half.y + Abs(axis[2]) * half.z;
    return {center - extent, center + extent};
}

bool WorldShape::IsFinite() const {
    if (kind == ShapeKind::Rounded) return dh::IsFinite(a) && dh::IsFinite(b) && std::isfinite(radius);
    return dh::IsFinite(center) && dh::IsFinite(half) && dh::IsFinite(axis[0]) && dh::IsFinite(axis[1]) &&
           dh::IsFinite(axis[2]);
}

Vec3 WorldShape::ToBoxLocal(Vec3 world) const {
    Vec3 d = world - center;
    return {Dot(d, axis[0]), Dot(d, axis[1]), Dot(d, axis[2])};
}

Vec3 WorldShape::FromBoxLocal(Vec3 local) const {
    return center + axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
}

WorldShape WorldShape::Moved(Vec3 offset) const {
    WorldShape s = *this;
    s.a += offset;
    s.b += offset;
    s.center += offset;
    return s;
}

WorldPose WorldPose::Of(const Transform& t) {
    return {t.position(), UnitRotation(t.rotation()), t.lossyScale()};
}

}  // namespace dh
