#pragma once
// A sphere around `center` (in the object's frame), scaled by the largest axis of the lossy scale.

#include "platform/physics/collider.h"

namespace dh {

class SphereCollider : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;

    WorldShape WorldVolume() const override;
    VolumeSettings Settings() const override { return {center, {}, radius, 0, 0}; }
};

}  // namespace dh
