#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace dh {

WorldShape SphereCollider::WorldVolume() const {
    WorldPose pose = WorldPose::Of(transform());
    Vec3 s = Abs(pose.scale);
    // Most spheres sit on their object's origin: skip turning a zero offset, unless the pose is
    // broken (then the offset comes out NaN and the volume is left out, as it must be).
    const Quat q = pose.rotation;
    const bool atOrigin = center.value() == Vec3{} && IsFinite(pose.scale) && std::isfinite(q.x) &&
                          std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    Vec3 c = atOrigin ? pose.position : pose.Point(center);
    return WorldShape::Rounded(c, c, std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

Collider::Refreshed SphereCollider::RefreshVolume(WorldShape& shape) const {
    // A sphere on its object's origin needs only the world position and scale: its centre is the
    // position, as WorldVolume finds it, and the rotation is read only to leave a broken pose out.
    if (center.value() != Vec3{} || shape.kind != ShapeKind::Rounded) return Collider::RefreshVolume(shape);
    Vec3 position, scale;
    Quat q;
    transform().GetWorldPose(position, q, scale);
    const float widest = std::max(std::max(std::fabs(scale.x), std::fabs(scale.y)), std::fabs(scale.z));
    const float r = std::fabs(std::fabs(radius) * widest);
    // Zero times each number is 0 when all are finite, NaN when any is not: one test for all.
    const float anyBroken = 0 * position.x + 0 * position.y + 0 * position.z + 0 * scale.x + 0 * scale.y +
                            0 * scale.z + 0 * r + 0 * q.x + 0 * q.y + 0 * q.z + 0 * q.w;
    if (anyBroken != 0) return Refreshed::Broken;
    if (shape.a == position && shape.b == position && shape.radius == r) return Refreshed::Same;
    shape.a = shape.b = position;
    shape.radius = r;
    return Refreshed::Changed;
}

}  // namespace dh
