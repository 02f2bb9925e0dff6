#pragma once
// What a ray cast met.

#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Collider;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;  // unit surface normal, facing the ray's origin
    float distance = 0;
    Ref<Collider> collider;
    ObjectRef object;
};

}  // namespace dh
