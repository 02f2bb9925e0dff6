/*
 * Builds world-space boxes and poses with near-unit rotations, so that box axes can serve directly
 * as a frame for projections.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace dh {

namespace {
// Transforms keep their rotations unit length; normalise only the ones that drifted.
Quat UnitRotation(Quat q) {
    // Squared length, so no root is needed: a length of 1.00004 gives about 1.00008 and is kept,
    // 1.001 gives about 1.002 and is normalised.
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return std::fabs(n - 1) < 1e-4f ? q : q.Normalized();
}
}  // namespace

WorldShape WorldShape::Box(Vec3 center, Quat rotation, Vec3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    Quat q = UnitRotation(rotation);
    s.axis[0] = q * Vec3::Right();
    s.axis[1] = q * Vec3::Up();
    s.axis[2] = q * Vec3::Forward();
    // Slab and overlap tests need extents of zero or more, even from a negative size.
    s.half = Abs(half);
    return s;
}

Vec3 WorldShape::FromBoxLocal(Vec3 local) const {
    return center + axis[0] * local.x + axis[1] * local.y + axis[2] * local.z;
}

// Shifts the fields of both kinds, so the kind needs no check.
WorldShape WorldShape::Moved(Vec3 offset) const {
    WorldShape s = *this;
    s.a += offset;
    s.b += offset;
    s.center += offset;
    return s;
}

WorldPose WorldPose::Of(const Transform& t) {
    WorldPose pose;
    t.GetWorldPose(pose.position, pose.rotation, pose.scale);
    pose.rotation = UnitRotation(pose.rotation);
    return pose;
}

}  // namespace dh
