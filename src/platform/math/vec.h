#pragma once
// Small value types for positions and directions. World convention: y is up, z is forward, x is
// right (a left-handed frame). Angles in degrees unless a name says otherwise.

#include <cmath>

namespace dh {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }

    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; the zero vector for (near) zero input.
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-5f ? *this / len : Zero();
    }
};

constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Moves current towards target by at most maxDelta, never overshooting.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);
// The vector with its vertical component removed.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

// Rotation as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    // Rotation by the given angles about z, then x, then y (degrees).
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quat AngleAxis(float deg, Vec3 axis);
    // Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as
    // possible. A zero direction gives the identity. Inline for the common case of a heading
    // along the floor with the world up (walkers, turning fighters, labels).
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up()) {
        if (forward.y == 0 && up.x == 0 && up.y == 1 && up.z == 0)
            return FlatLookRotation(forward.x, forward.z);
        return TiltedLookRotation(forward, up);
    }

    // The small operations below run many times a frame for every character: inline, so the
    // callers skip a call each (the arithmetic, and so every result, is the same).
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vec3 operator*(Quat q, Vec3 v) {
        Vec3 u{q.x, q.y, q.z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * q.w + Cross(u, t);
    }
    friend constexpr bool operator==(Quat a, Quat b) = default;

    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float len = std::sqrt(x * x + y * y + z * z + w * w);
        if (len < 1e-8f) return Identity();
        return {x / len, y / len, z / len, w / len};
    }
    // Angles about x, y, z in [0, 360) such that Euler(angles) gives this rotation.
    Vec3 EulerAngles() const;
    // The rotation's heading about the vertical axis in [0, 360).
    float Yaw() const;
    Vec3 Forward() const { return *this * Vec3::Forward(); }

  private:
    // A turn about y alone, with the same choice of sign as the general case.
    static Quat FlatLookRotation(float x, float z) {
        const float length = std::sqrt(x * x + z * z);
        if (length == 0) return Identity();
        const float fx = x / length, fz = z / length;
        if (fz > -0.5f) {
            const float w = std::sqrt((1 + fz) * 0.5f);
            return {0, fx / (2 * w), 0, w};
        }
        const float y = std::sqrt((1 - fz) * 0.5f);
        return {0, y, 0, fx / (2 * y)};
    }
    static Quat TiltedLookRotation(Vec3 forward, Vec3 up);
};

// Angle in degrees between two rotations (0..180).
float Angle(Quat a, Quat b);
// Spherical interpolation along the shorter arc, t clamped to [0, 1].
inline Quat Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    if (cosom > 0.9995f) {
        s0 = 1 - t;
        s1 = t;
    } else {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        s0 = std::sin((1 - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    }
    return Quat{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}
        .Normalized();
}
// Turns `from` towards `to` by at most maxDeg degrees.
Quat RotateTowards(Quat from, Quat to, float maxDeg);

// Colour with float channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
};

}  // namespace dh
