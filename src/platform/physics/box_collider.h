#pragma once
// A box of `size` about `center`, both in the object's frame: it turns with the object's world
// rotation (an oriented box) and its size scales with the lossy scale.

#include "platform/physics/collider.h"

namespace dh {

class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size = Vec3::One();

    WorldShape WorldVolume() const override;
    VolumeSettings Settings() const override { return {center, size, 0, 0, 0}; }
};

}  // namespace dh
