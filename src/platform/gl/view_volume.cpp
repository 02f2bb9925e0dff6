#include "platform/gl/view_volume.h"

#include <cmath>

namespace dh::gl {

ViewVolume::ViewVolume(const Mat4& viewProj) {
    // Clip space keeps -w <= x, y, z <= w: each bound is the last row plus or minus another.
    const auto row = [&](int r, int c) { return viewProj.m[static_cast<size_t>(c * 4 + r)]; };
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            std::array<float, 4>& p = planes_[static_cast<size_t>(axis * 2 + side)];
            for (int c = 0; c < 4; ++c) p[static_cast<size_t>(c)] = row(3, c) + sign * row(axis, c);
            const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (length > 0)
                for (float& v : p) v /= length;
        }
}

bool ViewVolume::SeesSphere(Vec3 centre, float radius) const {
    for (const auto& p : planes_)
        if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return false;
    return true;
}

BoundingSphere UnitMeshBounds(const Mat4& model) {
    // The unit cube's corners are half of each scaled axis away from the centre.
    float sum = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            sum += model.m[static_cast<size_t>(c * 4 + r)] * model.m[static_cast<size_t>(c * 4 + r)];
    return {{model.m[12], model.m[13], model.m[14]}, 0.5f * std::sqrt(sum)};
}

}  // namespace dh::gl
