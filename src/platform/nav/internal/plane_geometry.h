#pragma once
// Geometry on the floor plane. A floor point (x, z) is stored in a Vec2 as {x, y = z}. Orientation
// words follow the math convention on that plane: "counter-clockwise" turns +x towards +z.

#include <cmath>
#include <span>

#include "platform/math/vec.h"

namespace dh::nav {

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(LengthSquared(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return LengthSquared(a - b);
}
// The unit vector along v, or `fallback` when v is (nearly) zero.
inline Vec2 Normalized(Vec2 v, Vec2 fallback = {}) {
    float len = Length(v);
    return len > 1e-6f ? v * (1.0f / len) : fallback;
}
// Seen from above with x right and z forward: the direction a quarter turn to the right / left.
constexpr Vec2 RightOf(Vec2 d) {
    return {d.y, -d.x};
}
constexpr Vec2 LeftOf(Vec2 d) {
    return {-d.y, d.x};
}
inline Vec2 Rotate(Vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
constexpr Vec2 ToPlane(Vec3 p) {
    return {p.x, p.z};
}
inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);
inline float PointSegmentDistanceSquared(Vec2 p, Vec2 a, Vec2 b) {
    return DistanceSquared(p, ClosestPointOnSegment(p, a, b));
}
// Touching counts as intersecting.
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
float SegmentSegmentDistanceSquared(Vec2 a, Vec2 b, Vec2 c, Vec2 d);
// Squared distance between segment a..b and the axis-aligned box [-half, half]; 0 if they meet.
float SegmentBoxDistanceSquared(Vec2 a, Vec2 b, Vec2 half);

// Positive for counter-clockwise polygons.
float SignedArea(std::span<const Vec2> polygon);
// Even-odd rule; points exactly on an edge may go either way.
bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon);

}  // namespace dh::nav
