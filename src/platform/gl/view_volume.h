#pragma once
// What a view-projection matrix shows, as six planes, for skipping shapes that lie wholly outside
// the view before any of their vertices reach the GPU.

#include <array>

#include "platform/gl/gl_math.h"

namespace dh::gl {

class ViewVolume {
  public:
    ViewVolume() = default;
    explicit ViewVolume(const Mat4& viewProj);
    // False only when the whole sphere lies outside one of the planes.
    bool SeesSphere(Vec3 centre, float radius) const;

  private:
    // a, b, c, d with (a, b, c) of unit length: a point p is inside when a p.x + b p.y + c p.z + d >= 0.
    std::array<std::array<float, 4>, 6> planes_{};
};

// The sphere around a unit mesh (all lie within the unit cube) placed by `model`.
struct BoundingSphere {
    Vec3 centre;
    float radius;
};
BoundingSphere UnitMeshBounds(const Mat4& model);

}  // namespace dh::gl
