#include "platform/nav/disc_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/bit_copy.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_area.h"

namespace dh::nav {
namespace {

float Squared(float v) {
    return v * v;
}

// Covers where the rounding in the clearance lookup leaves the point.
constexpr float kOpenSlack = 2e-3f;

// Whether the room known round p holds a disc of `clearance`.
bool ClearInTheOpen(const ClearanceGrid& grid, Vec2 p, float clearance) {
    return grid.Clearance(p) >= clearance + kOpenSlack;
}

bool SameBits(Vec2 a, Vec2 b) {
    return BitCopy<uint32_t>(a.x) == BitCopy<uint32_t>(b.x) &&
           BitCopy<uint32_t>(a.y) == BitCopy<uint32_t>(b.y);
}

// Distance from p into the convex outline (negative outside): the nearest edge line.
float DepthInConvex(const NavArea& area, Vec2 p) {
    const auto& outline = area.outline();
    const auto& inward = area.inwardNormals();
    float depth = 1e30f;
    for (size_t i = 0, n = outline.size(); i < n; ++i)
        depth = std::min(depth, Dot(p - outline[i], inward[i]));
    return depth;
}

// Whether p lies `clearance` deep in the convex outline: known room, else the exact depth.
bool DeepInConvex(const NavArea& area, Vec2 p, float clearance) {
    return area.clearance().OutlineClearance(p) >= clearance || DepthInConvex(area, p) >= clearance;
}

bool OutlineAllows(const NavArea& area, Vec2 a, Vec2 b, float clearance) {
    if (!area.bounded()) return true;
    const auto& outline = area.outline();
    // In a convex outline the points deep enough inside form a convex set: the ends decide.
    if (area.convex()) return DeepInConvex(area, a, clearance) && DeepInConvex(area, b, clearance);
    if (!area.Contains(a)) return false;
    float c2 = Squared(clearance);
    for (size_t i = 0, n = outline.size(); i < n; ++i)
        if (SegmentSegmentDistanceSquared(a, b, outline[i], outline[(i + 1) % n]) < c2) return false;
    return true;
}

// An axis-aligned box round a segment.
struct Bounds {
    Vec2 lo, hi;
    static Bounds Of(Vec2 a, Vec2 b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
    // Whether the box from `lo` to `hi`, grown by `margin`, misses this one.
    bool Apart(Vec2 otherLo, Vec2 otherHi, float margin) const {
        return otherHi.x + margin < lo.x || otherLo.x - margin > hi.x || otherHi.y + margin < lo.y ||
               otherLo.y - margin > hi.y;
    }
};

// Shapes whose bounding circle is farther than this from the swept segment cannot touch it.
bool FarFrom(Vec2 center, float reach, Vec2 a, Vec2 b) {
    return PointSegmentDistanceSquared(center, a, b) > Squared(reach);
}

Vec2 PushOutOfCircle(Vec2 p, const NavCircle& c, float radius) {
    float reach = c.radius + radius;
    Vec2 d = p - c.center;
    float d2 = LengthSquared(d);
    if (d2 >= reach * reach) return p;
    return c.center + Normalized(d, {1, 0}) * reach;
}

Vec2 PushOutOfBox(Vec2 p, const NavBox& box, float radius) {
    float reach = box.half.x + box.half.y + radius;  // beyond the box's bounding circle
    if (DistanceSquared(p, box.center) > reach * reach) return p;
    Vec2 q = box.ToLocal(p);
    Vec2 nearest{std::clamp(q.x, -box.half.x, box.half.x), std::clamp(q.y, -box.half.y, box.half.y)};
    Vec2 d = q - nearest;
    float d2 = LengthSquared(d);
    if (d2 >= radius * radius) return p;
    if (d2 > 1e-12f) return box.ToWorld(nearest + d * (radius / std::sqrt(d2)));
    // Centre inside the box: leave through the nearest face.
    float toX = box.half.x - std::fabs(q.x), toZ = box.half.y - std::fabs(q.y);
    if (toX <= toZ)
        q.x = std::copysign(box.half.x + radius, q.x == 0 ? 1.0f : q.x);
    else
        q.y = std::copysign(box.half.y + radius, q.y == 0 ? 1.0f : q.y);
    return box.ToWorld(q);
}

Vec2 PushOffWall(Vec2 p, const NavWall& wall, float radius) {
    if (Bounds::Of(wall.from, wall.to).Apart(p, p, radius)) return p;
    Vec2 nearest = ClosestPointOnSegment(p, wall.from, wall.to);
    Vec2 d = p - nearest;
    float d2 = LengthSquared(d);
    if (d2 >= radius * radius) return p;
    return nearest + Normalized(d, LeftOf(Normalized(wall.to - wall.from))) * radius;
}

Vec2 PushInsideOutline(const NavArea& area, Vec2 p, float radius) {
    const auto& outline = area.outline();
    const auto& inward = area.inwardNormals();
    const size_t n = outline.size();
    if (area.convex()) {
        for (size_t i = 0; i < n; ++i) {
            float depth = Dot(p - outline[i], inward[i]);
            if (depth < radius) p = p + inward[i] * (radius - depth);
        }
        return p;
    }
    if (!area.Contains(p)) {
        // Back over the nearest edge first.
        size_t best = 0;
        float bestD2 = 1e30f;
        for (size_t i = 0; i < n; ++i) {
            float d2 = PointSegmentDistanceSquared(p, outline[i], outline[(i + 1) % n]);
            if (d2 < bestD2) bestD2 = d2, best = i;
        }
        p = ClosestPointOnSegment(p, outline[best], outline[(best + 1) % n]) + inward[best] * radius;
    }
    for (size_t i = 0; i < n; ++i) {
        Vec2 nearest = ClosestPointOnSegment(p, outline[i], outline[(i + 1) % n]);
        Vec2 d = p - nearest;
        float d2 = LengthSquared(d);
        if (d2 < radius * radius) p = nearest + Normalized(d, inward[i]) * radius;
    }
    return p;
}

}  // namespace

bool DiscClear(const NavArea& area, Vec2 p, float radius) {
    return ClearInTheOpen(area.clearance(), p, std::max(0.0f, radius - kClearSlack)) ||
           SweepClear(area, p, p, radius);
}

bool SweepClear(const NavArea& area, Vec2 a, Vec2 b, float radius) {
    const float c = std::max(0.0f, radius - kClearSlack);
    // Most shapes lie well away from a short sweep: their bounds against the sweep's decide.
    const Bounds sweep = Bounds::Of(a, b);
    for (const NavCircle& circle : area.circles()) {
        if (sweep.Apart(circle.center, circle.center, circle.radius + c)) continue;
        if (PointSegmentDistanceSquared(circle.center, a, b) < Squared(circle.radius + c)) return false;
    }
    for (const NavBox& box : area.boxes()) {
        const float extent = box.half.x + box.half.y;  // at least the half diagonal
        if (sweep.Apart(box.center, box.center, extent + c)) continue;
        if (FarFrom(box.center, Length(box.half) + c, a, b)) continue;
        if (SegmentBoxDistanceSquared(box.ToLocal(a), box.ToLocal(b), box.half) < Squared(c)) return false;
    }
    for (const NavWall& wall : area.walls()) {
        const Bounds span = Bounds::Of(wall.from, wall.to);
        if (sweep.Apart(span.lo, span.hi, c)) continue;
        if (SegmentSegmentDistanceSquared(a, b, wall.from, wall.to) < Squared(c)) return false;
    }
    return OutlineAllows(area, a, b, c);
}

Vec2 PushIntoClearByShapes(const NavArea& area, Vec2 p, float radius, int passes) {
    // Shapes farther than the known room are skipped: their pushes would leave the disc alone.
    const ClearanceGrid& grid = area.clearance();
    const bool known = radius >= 0;
    for (int pass = 0; pass < passes; ++pass) {
        const Vec2 before = p;
        if (!known || grid.ObstacleClearance(p) < radius) {
            for (const NavCircle& circle : area.circles()) p = PushOutOfCircle(p, circle, radius);
            for (const NavBox& box : area.boxes()) p = PushOutOfBox(p, box, radius);
            for (const NavWall& wall : area.walls()) p = PushOffWall(p, wall, radius);
        }
        // The outline last: staying inside the arena matters most.
        if (area.bounded() && (!known || grid.OutlineClearance(p) < radius))
            p = PushInsideOutline(area, p, radius);
        // A pass that moved nothing would repeat itself exactly.
        if (SameBits(p, before)) break;
    }
    return p;
}

Vec2 NearestClearPoint(const NavArea& area, Vec2 p, float radius) {
    // A hair beyond the radius so the point reads as clear despite rounding.
    return PushIntoClear(area, p, radius + kClearSlack, 8);
}

}  // namespace dh::nav
