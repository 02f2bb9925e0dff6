/*
 * Builds the world-space capsule as a segment between two cap centres plus a radius, from a pose
 * and local sizes; the collider's own volume passes its settings through with the upright option
 * off.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace dh {

WorldShape CapsuleVolume(const WorldPose& pose, Vec3 localCenter, float radius, float height, int localAxis,
                         bool upright) {
    Vec3 s = Abs(pose.scale);
    float axisScale = Axis(s, localAxis);
    float radialScale = std::max(Axis(s, (localAxis + 1) % 3), Axis(s, (localAxis + 2) % 3));
    float r = std::fabs(radius) * radialScale;
    // Half the segment without its caps: height 2 and radius 0.5 at scale 1 give 0.5, while radius
    // 1.5 would give -0.5 and is held at 0.
    float halfCore = std::max(0.0f, 0.5f * std::fabs(height) * axisScale - r);
    Vec3 localDir;
    SetAxis(localDir, localAxis, 1.0f);
    Vec3 dir = upright ? Vec3::Up() : pose.rotation * localDir;
    Vec3 c = pose.Point(localCenter);
    return WorldShape::Rounded(c + dir * halfCore, c - dir * halfCore, r);
}

WorldShape CapsuleCollider::WorldVolume() const {
    return CapsuleVolume(WorldPose::Of(transform()), center, radius, height,
                         static_cast<int>(direction.value()), false);
}

}  // namespace dh
