// The line of sight to the followed fighter: which shapes stand in it.

#include "platform/gl/sight_line.h"

#include <gtest/gtest.h>

namespace dh::gl {
namespace {

// Tries a segment against an upright box, then checks the world-axis half sizes that a turned box
// is given. Both tests use the same thin wall, and the second yields extents in the form the first
// passes to SegmentCrossesBox.
TEST(SightLine, ASegmentCrossesABoxOnlyWhereItPassesThroughIt) {
    // The wall spans x -0.15 to 0.15, y 0 to 2 and z -2 to 2, so a segment ending at x = -0.2
    // stops 0.05 short.
    const Vec3 centre{0, 1, 0}, half{0.15f, 1, 2};  // a wall across x = 0
    struct Case {
        const char* what;
        Vec3 a, b;
        bool crosses;
    } cases[] = {
        {"through the middle", {-5, 1, 0}, {5, 1, 0}, true},
        {"over the top", {-5, 2.5f, 0}, {5, 2.5f, 0}, false},
        {"past its end", {-5, 1, 2.5f}, {5, 1, 2.5f}, false},
        {"stopping short of it", {-5, 1, 0}, {-0.2f, 1, 0}, false},
        {"starting inside it", {0, 1, 0}, {5, 4, 0}, true},
        {"downwards through its top", {-3, 4, 0.5f}, {0.5f, 1.5f, 0.5f}, true},
        {"alongside, parallel", {0.3f, 1, -5}, {0.3f, 1, 5}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SegmentCrossesBox(c.a, c.b, centre, half), c.crosses) << c.what;
}

TEST(SightLine, ATurnedBoxIsBoundedAlongTheWorldAxes) {
    const Vec3 half{0.15f, 1, 2};
    const Vec3 same = TurnedHalfExtents(Quat::Identity(), half);
    EXPECT_NEAR(same.x, 0.15f, 1e-5f);
    EXPECT_NEAR(same.z, 2, 1e-5f);
    const Vec3 quarter = TurnedHalfExtents(Quat::AngleAxis(90, Vec3::Up()), half);
    EXPECT_NEAR(quarter.x, 2, 1e-4f);
    EXPECT_NEAR(quarter.y, 1, 1e-4f);
    EXPECT_NEAR(quarter.z, 0.15f, 1e-4f);
    // At 45 degrees both half sizes add up along x, about 1.52, so the bound is roomier than the
    // wall itself.
    const Vec3 diagonal = TurnedHalfExtents(Quat::AngleAxis(45, Vec3::Up()), half);
    EXPECT_NEAR(diagonal.x, (0.15f + 2) * 0.70710678f, 1e-4f);
}

}  // namespace
}  // namespace dh::gl
