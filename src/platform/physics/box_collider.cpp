/*
 * Absolute values keep the half extents from going negative under mirrored scales or negative
 * sizes.
 */
#include "platform/physics/box_collider.h"

#include "platform/core/transform.h"

namespace dh {

WorldShape BoxCollider::WorldVolume() const {
    WorldPose pose = WorldPose::Of(transform());
    return WorldShape::Box(pose.Point(center), pose.rotation, Scale(Abs(size), Abs(pose.scale)) * 0.5f);
}

}  // namespace dh
