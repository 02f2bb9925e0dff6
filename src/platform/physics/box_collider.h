#pragma once
// A box of `size` about `center`, both in the object's frame: it turns with the object's world
// rotation (an oriented box) and its size scales with the lossy scale.

#include "platform/physics/collider.h"

namespace dh {

class BoxCollider : public Collider {
  public:
    VolumeSetting<Vec3> center{*this, {}};
    VolumeSetting<Vec3> size{*this, Vec3::One()};

    WorldShape WorldVolume() const override;
};

}  // namespace dh
