#pragma once
// Closest points between the cores of volumes: point, segment and box. Degenerate input (segments
// of no length, boxes of no size) gives the answer of the lower-dimensional shape, never NaN.

#include "platform/math/vec.h"

namespace dh {

// Parameter in [0, 1] of the point of segment ab nearest to p.
float ClosestParamOnSegment(Vec3 a, Vec3 b, Vec3 p);

struct SegmentPairPoints {
    Vec3 onFirst, onSecond;
    float distanceSquared;
};
SegmentPairPoints ClosestSegmentSegment(Vec3 a1, Vec3 b1, Vec3 a2, Vec3 b2);

// Squared lengths up to this count as none: such a segment is a point.
inline constexpr float kNoLength = 1e-12f;
// ClosestSegmentSegment's distance when the first segment is a point (a sphere's core), computed
// the same way, inline for the contact step.
inline float PointSegmentDistanceSquared(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 d = b - a;
    const float e = d.LengthSquared();
    const float t = e <= kNoLength ? 0.0f : Clamp01(Dot(d, p - a) / e);
    return (p - (a + d * t)).LengthSquared();
}

struct SegmentBoxPoints {
    Vec3 onSegment, onBox;  // in the box's frame
    float distanceSquared;
};
// Squared distance from x to the interval [-h, h].
inline float DistanceToIntervalSquared(float x, float h) {
    float d = x > h ? x - h : (x < -h ? x + h : 0.0f);
    return d * d;
}
// Squared distance from p to a box centred at the origin with half extents `half`.
inline float BoxDistanceSquared(Vec3 p, Vec3 half) {
    return DistanceToIntervalSquared(p.x, half.x) + DistanceToIntervalSquared(p.y, half.y) +
           DistanceToIntervalSquared(p.z, half.z);
}
// Segment given in the frame of a box centred at the origin with half extents `half`. The distance
// found is never above BoxDistanceSquared of either end, as computed by that function.
SegmentBoxPoints ClosestSegmentBox(Vec3 a, Vec3 b, Vec3 half);

}  // namespace dh
