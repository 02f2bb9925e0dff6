/*
 * Steps values towards a target, builds rotations and reads angles back from them. Euler
 * multiplies three AngleAxis turns and EulerAngles undoes exactly that order, so the two must
 * change together. Yaw falls back on EulerAngles for a near-vertical heading, and RotateTowards
 * gets its step from Angle and Slerp.
 */
#include "platform/math/vec.h"

#include <algorithm>

namespace dh {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float dist = d.Length();
    // The second test keeps equal points from dividing by zero when maxDelta is negative.
    if (dist <= maxDelta || dist < 1e-7f) return target;
    return current + d / dist * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied to a vector: z first, then x, then y.
    return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) * AngleAxis(zDeg, Vec3::Forward());
}

Quat Quat::TiltedLookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.LengthSquared() == 0) return Identity();
    Vec3 r = Cross(up, f).Normalized();
    if (r.LengthSquared() == 0) {
        // Looking straight along `up`: any right vector perpendicular to f will do.
        r = Cross(Vec3::Forward(), f).Normalized();
        // Still zero when f lies along z as well, as with forward and up both (0, 0, 1).
        if (r.LengthSquared() == 0) r = Vec3::Right();
    }
    Vec3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times a component that is large enough here. A half turn about y
    // has trace -1 and m11 = 1, so s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to 360 itself, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    Quat q = Normalized();
    float sinX = 2 * (q.w * q.x - q.y * q.z);
    sinX = Clamp(sinX, -1, 1);
    float ax, ay, az;
    // Within about 0.8 degrees of straight up or down, y and z turn about nearly the same axis, so
    // y takes the whole turn and z is 0.
    if (std::fabs(sinX) > 0.9999f) {
        ax = std::copysign(90.0f, sinX);
        ay = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * kRadToDeg;
        az = 0;
    } else {
        ax = std::asin(sinX) * kRadToDeg;
        ay = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) * kRadToDeg;
        az = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    }
    return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
}

float Quat::Yaw() const {
    Vec3 f = Forward();
    if (f.x * f.x + f.z * f.z < 1e-10f) return EulerAngles().y;
    return Wrap360(std::atan2(f.x, f.z) * kRadToDeg);
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, hence the absolute value.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    d = std::min(d, 1.0f);
    // Differences under about 0.16 degrees count as none, so RotateTowards then lands on its
    // target.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDeg) {
    float angle = Angle(from, to);
    if (angle <= maxDeg || angle == 0) return to;
    // With 90 degrees to go and maxDeg 30, t is 1/3.
    return Slerp(from, to, maxDeg / angle);
}

}  // namespace dh
