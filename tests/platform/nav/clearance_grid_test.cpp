// The clearance kept per cell must never promise more room than there is: a disc the grid calls
// clear skips the exact pushes and sweeps. It must also stay close to the truth in the open,
// or nothing is gained.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_area.h"

namespace dh {
namespace {

// Double, so that the reference distances carry far less rounding than the float results they
// judge.
struct Point {
    double x, y;
};

double SegmentDistance(Point p, Vec2 a, Vec2 b) {
    const double abx = double(b.x) - a.x, aby = double(b.y) - a.y;
    // The fraction along the segment of the point nearest p, held to the ends. For a = (0, 0), b =
    // (2, 0) and p = (5, 4) it is 10 / 4 = 2.5, clamped to 1, and the distance is hypot(3, 4) = 5.
    // The ends must differ, or this divides by zero.
    const double t = std::clamp(((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby), 0.0, 1.0);
    return std::hypot(p.x - (a.x + abx * t), p.y - (a.y + aby * t));
}

// Worked out from the shapes alone, in double: how far p is from the outline (0 outside it)...
double OutlineClearance(const NavArea& area, Point p) {
    double d = std::numeric_limits<double>::infinity();
    const auto& outline = area.outline();
    // The modulo joins the last point to the first; without it the closing edge would be missed
    // and the room beside it overstated.
    for (size_t i = 0; i < outline.size(); ++i)
        d = std::min(d, SegmentDistance(p, outline[i], outline[(i + 1) % outline.size()]));
    // Distance to the edges is the same on both sides of them, so being outside has to be asked
    // for separately.
    return area.Contains({float(p.x), float(p.y)}) ? d : 0;
}

// ...and from the walls and obstacles (0 inside one).
double ObstacleClearance(const NavArea& area, Point p) {
    // Stays infinite if there is nothing in the way, which leaves the outline as the only limit
    // once the two are combined.
    double d = std::numeric_limits<double>::infinity();
    for (const NavCircle& c : area.circles())
        d = std::min(d, std::hypot(p.x - c.center.x, p.y - c.center.y) - c.radius);
    for (const NavBox& b : area.boxes()) {
        const double dx = p.x - b.center.x, dy = p.y - b.center.y;
        // Dot products with the box's axes give p in the box's own frame, where only what sticks
        // out past each half size counts. Half sizes (1, 2) and a local point (4, 6) leave 3 and
        // 4, hence a distance of 5.
        const double lx = dx * b.axisX.x + dy * b.axisX.y, ly = dx * b.axisZ.x + dy * b.axisZ.y;
        d = std::min(
            d, std::hypot(std::max(std::fabs(lx) - b.half.x, 0.0), std::max(std::fabs(ly) - b.half.y, 0.0)));
    }
    for (const NavWall& w : area.walls()) d = std::min(d, SegmentDistance(p, w.from, w.to));
    return d;
}

struct Case {
    std::string name;
    NavArea area;
};

std::vector<Case> Areas() {
    std::vector<Case> cases;
    NavArea yard = NavArea::Rectangle({-12, -12}, {12, 12});
    for (Vec2 c : {Vec2{-6, -6}, Vec2{6, -6}, Vec2{-6, 6}, Vec2{6, 6}}) yard.AddCircle(c, 0.8f);
    cases.push_back({"square with pillars", yard});
    NavArea pit({{10.16f, 4.21f},
                 {4.21f, 10.16f},
                 {-4.21f, 10.16f},
                 {-10.16f, 4.21f},
                 {-10.16f, -4.21f},
                 {-4.21f, -10.16f},
                 {4.21f, -10.16f},
                 {10.16f, -4.21f}});
    pit.AddCircle({0, 1.5f}, 1.2f);
    pit.AddBox({-5.5f, 1}, {1.6f, 1.6f}, 45);
    pit.AddBox({5.5f, 1}, {1.6f, 1.6f}, 45);
    cases.push_back({"octagon with turned boxes", pit});
    // Inner corners at (6, 4) and (-6, 4): a point such as (10, 8) lies within the bounding
    // rectangle yet off the floor.
    NavArea ruins({{-14, -10}, {14, -10}, {14, 4}, {6, 4}, {6, 12}, {-6, 12}, {-6, 4}, {-14, 4}});
    ruins.AddWall({-10, -2}, {-4, -2});
    ruins.AddWall({4, -2}, {10, -2});
    ruins.AddBox({-10, 1}, {2, 3}, 15);
    ruins.AddCircle({0, 0.5f}, 0.6f);
    cases.push_back({"concave outline with walls", ruins});
    // Far from the origin, where floats are coarse.
    NavArea far = NavArea::Rectangle({900, -960}, {930, -940});
    far.AddCircle({915, -950}, 2);
    cases.push_back({"far from the origin", far});
    return cases;
}

TEST(ClearanceGrid, NeverPromisesMoreRoomThanThereIs) {
    for (const Case& c : Areas()) {
        SCOPED_TRACE(c.name);
        const NavArea& area = c.area;
        Vec2 lo = area.outline()[0], hi = lo;
        for (Vec2 p : area.outline())
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        int open = 0;
        // Starts and ends 1 beyond the bounds, so that points off the floor are sampled too.
        for (double x = lo.x - 1; x < hi.x + 1; x += 0.0731) {
            for (double y = lo.y - 1; y < hi.y + 1; y += 0.0689) {
                const Vec2 p{float(x), float(y)};
                // Built from the rounded p, not from x and y, so both sides judge the very same
                // point; the bounds below have no tolerance to absorb a difference.
                const Point at{p.x, p.y};
                const double outline = OutlineClearance(area, at), obstacles = ObstacleClearance(area, at);
                const double all = std::min(outline, obstacles);
                ASSERT_LE(area.clearance().Clearance(p), all) << p.x << " " << p.y;
                ASSERT_LE(area.clearance().OutlineClearance(p), outline) << p.x << " " << p.y;
                ASSERT_LE(area.clearance().ObstacleClearance(p), obstacles) << p.x << " " << p.y;
                // The grid may fall short by up to 0.6: where there is really 2.0 of room it must
                // report at least 1.4. Nearer to things than that, any low answer will do.
                if (all > 0.6) {
                    ++open;
                    EXPECT_GE(area.clearance().Clearance(p), all - 0.6)
                        << "close to the truth in the open " << p.x << " " << p.y;
                }
            }
        }
        // Makes sure the closeness check really ran, since it passes unnoticed if no sample has
        // room enough.
        EXPECT_GT(open, 1000);
    }
}

TEST(ClearanceGrid, UnboundedFloorHasNone) {
    NavArea open;
    open.AddCircle({0, 0}, 1);
    // Negative is below any radius, so no disc is taken for clear on the strength of a missing
    // grid.
    EXPECT_LT(open.clearance().Clearance({5, 5}), 0);
    // The exact push works without the grid: 0.5 from the centre, the disc goes straight out to 1
    // + 0.5.
    EXPECT_EQ(nav::PushIntoClear(open, {0.5f, 0}, 0.5f, 2), (Vec2{1.5f, 0}));
}

}  // namespace
}  // namespace dh
