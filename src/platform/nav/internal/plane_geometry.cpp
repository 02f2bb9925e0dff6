/*
 * Distance, crossing, area and containment tests on the floor plane. They rest on two tools: the
 * sign of a cross product, which tells the side of a line, and the closest point on a segment.
 * Distances stay squared, so callers can compare them without a root.
 */
#include "platform/nav/internal/plane_geometry.h"

#include <algorithm>

namespace dh::nav {

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = LengthSquared(ab);
    // With a and b equal there is no direction to project on, and the division below would be by
    // zero.
    if (len2 <= 0) return a;
    float t = Clamp01(Dot(p - a, ab) / len2);
    return a + ab * t;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 o, Vec2 p, Vec2 q) { return Cross(p - o, q - o); };
    auto within = [](Vec2 o, Vec2 p, Vec2 q) {  // q on line o..p: inside its bounding box?
        return std::min(o.x, p.x) <= q.x && q.x <= std::max(o.x, p.x) && std::min(o.y, p.y) <= q.y &&
               q.y <= std::max(o.y, p.y);
    };
    float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    // A proper crossing: each segment's ends lie strictly on opposite sides of the other. For
    // (0,0)-(2,2) and (0,2)-(2,0), d1..d4 are -4, 4, 4, -4.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A zero puts an end on the other's line; the box test then tells touching or overlap from
    // merely being in line.
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

float SegmentSegmentDistanceSquared(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (SegmentsIntersect(a, b, c, d)) return 0;
    // Disjoint segments: the nearest pair always involves an endpoint.
    return std::min(std::min(PointSegmentDistanceSquared(a, c, d), PointSegmentDistanceSquared(b, c, d)),
                    std::min(PointSegmentDistanceSquared(c, a, b), PointSegmentDistanceSquared(d, a, b)));
}

float SegmentBoxDistanceSquared(Vec2 a, Vec2 b, Vec2 half) {
    // Clip the segment against the box's slabs; any part left means they meet.
    Vec2 dir = b - a;
    float t0 = 0, t1 = 1;
    bool meets = true;
    const float start[2] = {a.x, a.y}, delta[2] = {dir.x, dir.y}, extent[2] = {half.x, half.y};
    for (int axis = 0; axis < 2 && meets; ++axis) {
        // Nearly parallel to this slab: dividing would blow up, so the start alone decides.
        if (std::fabs(delta[axis]) < 1e-12f) {
            meets = std::fabs(start[axis]) <= extent[axis];
        } else {
            float ta = (-extent[axis] - start[axis]) / delta[axis];
            float tb = (extent[axis] - start[axis]) / delta[axis];
            // A segment running in the negative direction meets the far side first. From x = -3 to
            // 3 with half width 1, the part inside is t = 1/3 to 2/3.
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
            meets = t0 <= t1;
        }
    }
    if (meets) return 0;
    auto pointBox = [&](Vec2 p) {
        Vec2 q{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y)};
        return DistanceSquared(p, q);
    };
    float best = std::min(pointBox(a), pointBox(b));
    const Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (Vec2 corner : corners) best = std::min(best, PointSegmentDistanceSquared(corner, a, b));
    return best;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) twice += Cross(polygon[i], polygon[(i + 1) % n]);
    return twice * 0.5f;
}

bool PointInPolygon(Vec2 p, std::span<const Vec2> polygon) {
    bool inside = false;
    for (size_t i = 0, n = polygon.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = polygon[i], b = polygon[j];
        // The uneven comparison counts a vertex level with p once, and also rules out a.y == b.y
        // before the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace dh::nav
