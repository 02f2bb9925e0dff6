/*
 * Keeps a floor outline with the circles, boxes and walls on it, and a clearance grid in step with
 * them. The constructor rejects unusable outlines and settles the winding before deriving the
 * normals and the convex flag, which containment tests then rely on. Each Add call checks its
 * numbers before storing anything, so a rejected shape leaves the area unchanged; it then hands
 * the grid a distance function for the new shape.
 */
#include "platform/nav/nav_area.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/nav/internal/plane_geometry.h"

namespace dh {

using nav::Cross;

Vec2 NavBox::ToLocal(Vec2 p) const {
    // The axes are perpendicular unit vectors, so two dot products undo ToWorld.
    Vec2 d = p - center;
    return {nav::Dot(d, axisX), nav::Dot(d, axisZ)};
}

Vec2 NavBox::ToWorld(Vec2 local) const {
    return center + axisX * local.x + axisZ * local.y;
}

std::string OutlineProblem(std::span<const Vec2> outline) {
    const size_t n = outline.size();
    if (n < 3) return "expected at least 3 [x, z] points (found " + std::to_string(n) + ")";
    for (size_t i = 0; i < n; ++i) {
        if (!nav::IsFinite(outline[i]))
            return "expected finite coordinates (point " + std::to_string(i) + ")";
        // Squared metres: points closer than 0.1 mm count as one, since so short an edge gives no
        // dependable normal.
        if (nav::DistanceSquared(outline[i], outline[(i + 1) % n]) < 1e-8f)
            return "expected distinct neighbouring points (points " + std::to_string(i) + " and " +
                   std::to_string((i + 1) % n) + " coincide)";
    }
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a point by construction.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (nav::SegmentsIntersect(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n]))
                return "expected a simple polygon (edges " + std::to_string(i) + " and " + std::to_string(j) +
                       " cross)";
        }
    }
    if (std::fabs(nav::SignedArea(outline)) < 1e-6f) return "expected a polygon with an area";
    return "";
}

NavArea::NavArea(std::vector<Vec2> outline, float floorY) : floorY_(floorY), outline_(std::move(outline)) {
    if (std::string problem = OutlineProblem(outline_); !problem.empty())
        throw std::invalid_argument("NavArea outline: " + problem);
    if (!std::isfinite(floorY)) throw std::invalid_argument("NavArea floor: expected a finite height");
    // The inward normals and the sign test in Contains both need counter-clockwise order, so this
    // comes before either is derived.
    if (nav::SignedArea(outline_) < 0) std::reverse(outline_.begin(), outline_.end());
    const size_t n = outline_.size();
    for (size_t i = 0; i < n; ++i)
        inward_.push_back(nav::LeftOf(nav::Normalized(outline_[(i + 1) % n] - outline_[i])));
    for (size_t i = 0; i < n && convex_; ++i) {
        Vec2 a = outline_[i], b = outline_[(i + 1) % n], c = outline_[(i + 2) % n];
        // With the winding settled, a right turn marks a reflex corner. Zero passes, so extra
        // points along a straight edge keep the outline convex.
        convex_ = Cross(b - a, c - b) >= 0;
    }
    // Set up last, because Contains reads outline_ and convex_. The second function gives the
    // distance to the nearest edge, whichever side p is on.
    clearance_.Reset(
        outline_, [this](Vec2 p) { return Contains(p); },
        [this](Vec2 p) {
            float d2 = 1e30f;
            for (size_t i = 0, count = outline_.size(); i < count; ++i)
                d2 =
                    std::min(d2, nav::PointSegmentDistanceSquared(p, outline_[i], outline_[(i + 1) % count]));
            return std::sqrt(d2);
        });
}

NavArea NavArea::Rectangle(Vec2 min, Vec2 max, float floorY) {
    return NavArea({{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}, floorY);
}

void NavArea::AddCircle(Vec2 center, float radius) {
    // Written as !(radius > 0) so that NaN is refused too.
    if (!nav::IsFinite(center) || !(radius > 0) || !std::isfinite(radius))
        throw std::invalid_argument("NavArea circle: expected a finite centre and a radius > 0");
    circles_.push_back({center, radius});
    // Distance to the rim, negative inside the pillar: 3 from the centre of a radius 1 circle
    // gives 2.
    clearance_.Lower([&](Vec2 p) { return nav::Distance(p, center) - radius; });
}

void NavArea::AddBox(Vec2 center, Vec2 size, float yawDegrees) {
    if (!nav::IsFinite(center) || !(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) ||
        !std::isfinite(size.y) || !std::isfinite(yawDegrees))
        throw std::invalid_argument("NavArea box: expected a finite centre and yaw and sizes > 0");
    // The same turn as an object's rotation by this yaw.
    Quat yaw = Quat::Euler(0, yawDegrees, 0);
    Vec2 axisX = nav::ToPlane(yaw * Vec3::Right());
    Vec2 axisZ = nav::ToPlane(yaw * Vec3::Forward());
    boxes_.push_back({center, size * 0.5f, axisX, axisZ});
    const NavBox& box = boxes_.back();
    // A segment from local to itself makes this a point-to-box distance, which is 0 anywhere
    // inside, not negative as for circles.
    clearance_.Lower([&box](Vec2 p) {
        const Vec2 local = box.ToLocal(p);
        return std::sqrt(nav::SegmentBoxDistanceSquared(local, local, box.half));
    });
}

void NavArea::AddWall(Vec2 from, Vec2 to) {
    if (!nav::IsFinite(from) || !nav::IsFinite(to) || nav::DistanceSquared(from, to) < 1e-8f)
        throw std::invalid_argument("NavArea wall: expected two distinct finite end points");
    walls_.push_back({from, to});
    clearance_.Lower([&](Vec2 p) { return std::sqrt(nav::PointSegmentDistanceSquared(p, from, to)); });
}

bool NavArea::Contains(Vec2 p) const {
    if (!bounded()) return true;
    if (!convex_) return nav::PointInPolygon(p, outline_);
    // A convex floor lies to the left of all its edges, so one negative cross product settles it;
    // points exactly on an edge count as inside.
    for (size_t i = 0, n = outline_.size(); i < n; ++i)
        if (Cross(outline_[(i + 1) % n] - outline_[i], p - outline_[i]) < 0) return false;
    return true;
}

}  // namespace dh
