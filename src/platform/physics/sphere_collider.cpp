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

}  // namespace dh
