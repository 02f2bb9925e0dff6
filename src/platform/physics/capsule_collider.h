#pragma once
// A capsule along one of its object's local axes (vertical by default). `height` is the whole
// length including both caps; a height below twice the radius gives a sphere. The radius scales
// with the larger of the two other axes of the lossy scale, the height with the capsule's own axis.

#include <cstdint>

#include "platform/physics/collider.h"

namespace dh {

enum class CapsuleAxis : uint8_t { X, Y, Z };

class CapsuleCollider : public Collider {
  public:
    VolumeSetting<Vec3> center{*this, {}};
    VolumeSetting<float> radius{*this, 0.5f};
    VolumeSetting<float> height{*this, 2.0f};
    VolumeSetting<CapsuleAxis> direction{*this, CapsuleAxis::Y};

    WorldShape WorldVolume() const override;
};

// The capsule of the given local size about `localCenter`, with its axis along `localAxis` turned
// by the pose's rotation, or kept vertical in the world when `upright` is set.
WorldShape CapsuleVolume(const WorldPose& pose, Vec3 localCenter, float radius, float height, int localAxis,
                         bool upright);

}  // namespace dh
