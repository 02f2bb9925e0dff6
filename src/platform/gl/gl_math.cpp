/*
 * Builds the transforms that take a model's points to clip space, multiplied so that the rightmost
 * factor acts on a point first. Model places a shape in the world, View brings the world before
 * the camera and Perspective projects it, so the full chain reads Perspective * View * Model.
 */
#include "platform/gl/gl_math.h"

#include <cmath>

namespace dh::gl {

Mat4 Mat4::Identity() {
    Mat4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r = Identity();
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    r.m[15] = 1;
    return r;
}

// Expects a unit quaternion; with another length the result is no longer a pure rotation.
Mat4 Mat4::Rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r = Identity();
    r.m[0] = 1 - 2 * (y * y + z * z);
    r.m[1] = 2 * (x * y + z * w);
    r.m[2] = 2 * (x * z - y * w);
    r.m[4] = 2 * (x * y - z * w);
    r.m[5] = 1 - 2 * (x * x + z * z);
    r.m[6] = 2 * (y * z + x * w);
    r.m[8] = 2 * (x * z + y * w);
    r.m[9] = 2 * (y * z - x * w);
    r.m[10] = 1 - 2 * (x * x + y * y);
    return r;
}

Mat4 Mat4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    // Takes half the vertical angle in radians: 90 degrees gives tan(45 degrees) = 1, so f = 1.
    const float f = 1.0f / std::tan(fovYDeg * 3.14159265f / 360.0f);
    Mat4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    // Puts -z into w, so the divide by w shrinks what is far down the view's negative z axis.
    r.m[11] = -1;
    r.m[14] = 2 * zFar * zNear / (zNear - zFar);
    return r;
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top) {
    Mat4 r = Identity();
    // With bounds 0 and 1280, x = 1280 maps to 2 - 1 = 1; equal bounds would divide by zero.
    r.m[0] = 2 / (right - left);
    r.m[5] = 2 / (top - bottom);
    r.m[10] = -1;
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    return r;
}

Mat4 Mat4::View(Vec3 position, Quat rotation) {
    // Undoes the camera's placement in reverse: move, turn back, then flip z.
    return Scale({1, 1, -1}) * Rotation(rotation.Inverse()) * Translation(-position);
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
            r.m[c * 4 + row] = s;
        }
    return r;
}

std::array<float, 4> Mat4::Apply(Vec3 p) const {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row];
    return out;
}

Mat4 Model(Vec3 position, Quat rotation, Vec3 scale) {
    return Mat4::Translation(position) * Mat4::Rotation(rotation) * Mat4::Scale(scale);
}

}  // namespace dh::gl
