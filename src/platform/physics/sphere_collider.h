#pragma once
// A sphere around `center` (in the object's frame), scaled by the largest axis of the lossy scale.

#include <cmath>

#include "platform/physics/collider.h"

namespace dh {

class SphereCollider : public Collider {
  public:
    VolumeSetting<Vec3> center{*this, {}};
    VolumeSetting<float> radius{*this, 0.5f};

    WorldShape WorldVolume() const override;
    float PointRadius() const override { return center.value() == Vec3{} ? std::fabs(radius) : -1; }
    Refreshed RefreshVolume(WorldShape& shape) const override;
};

}  // namespace dh
