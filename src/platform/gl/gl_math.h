#pragma once
// Column-major 4x4 matrices as GL reads them. The engine's world is left-handed (z forward); the
// view matrix flips z so GL's right-handed clip space sees it the right way round.

#include <array>

#include "platform/math/vec.h"

namespace dh::gl {

struct Mat4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Mat4 Identity();
    static Mat4 Translation(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 Rotation(Quat q);
    static Mat4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Mat4 Ortho(float left, float right, float bottom, float top);
    // The view of a camera at `position` turned by `rotation` (left-handed world).
    static Mat4 View(Vec3 position, Quat rotation);

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
    // Clip-space x, y, z, w of a point.
    std::array<float, 4> Apply(Vec3 p) const;
};

// Translation * rotation * scale.
Mat4 Model(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace dh::gl
