#include "platform/physics/sphere_collider.h"

#include <algorithm>

#include "platform/core/transform.h"

namespace dh {

WorldShape SphereCollider::WorldVolume() const {
    WorldPose pose = WorldPose::Of(transform());
    Vec3 s = Abs(pose.scale);
    Vec3 c = pose.Point(center);
    return WorldShape::Rounded(c, c, std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace dh
