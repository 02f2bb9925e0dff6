// The narrow phase on its own: pairs whose bounding boxes overlap but whose shapes do not are where
// a wrong test shows.

#include <gtest/gtest.h>

#include "platform/physics/internal/shape_overlap.h"

namespace dh {
namespace {

// A ball is a rounded segment whose two ends coincide, so it goes through the same shape kind as a
// capsule.
WorldShape Ball(Vec3 c, float r) {
    return WorldShape::Rounded(c, c, r);
}
// Takes half extents, not full sizes, and turns only about the vertical axis; pairs that need a
// tilt build their box directly.
WorldShape Box(Vec3 c, float yawDeg, Vec3 half) {
    return WorldShape::Box(c, Quat::Euler(0, yawDeg, 0), half);
}

struct PairCase {
    const char* name;
    WorldShape x, y;
    bool overlap;
};

// Touching counts as overlapping: unit balls 2 apart overlap, at 2.01 they do not. The ball off
// the corner is 0.6 away on both x and z, about 0.849 in all, just over its radius of 0.8. A box
// turned by 45 degrees reaches about 1.414 along x, so two of them 2.9 apart stay clear, while one
// 2.3 from a straight box's centre cuts into its face.
TEST(ShapeOverlap, PairsNearTheirBoundary) {
    const PairCase cases[] = {
        {"balls touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
        {"balls apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
        {"crossed capsules above each other", WorldShape::Rounded({-2, 0, 0}, {2, 0, 0}, 0.5f),
         WorldShape::Rounded({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f), false},
        {"crossed capsules touching", WorldShape::Rounded({-2, 0, 0}, {2, 0, 0}, 0.5f),
         WorldShape::Rounded({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"ball off a box corner", Ball({1.6f, 0, 1.6f}, 0.8f), Box({0, 0, 0}, 0, {1, 1, 1}), false},
        {"ball on a box face", Ball({1.7f, 0, 0}, 0.8f), Box({0, 0, 0}, 0, {1, 1, 1}), true},
        {"ball inside a box", Ball({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, 0, {1, 1, 1}), true},
        {"capsule past a turned box's corner", WorldShape::Rounded({1.3f, -3, 1.3f}, {1.3f, 3, 1.3f}, 0.2f),
         Box({0, 0, 0}, 45, {1, 1, 1}), false},
        {"capsule through a turned box", WorldShape::Rounded({0.9f, -3, 0}, {0.9f, 3, 0}, 0.2f),
         Box({0, 0, 0}, 45, {1, 1, 1}), true},
        // An end within reach settles a capsule against a box before the search along it.
        {"capsule with an end inside a box", WorldShape::Rounded({0, 0.5f, 0}, {0, 3, 0}, 0.1f),
         Box({0, 0, 0}, 0, {1, 1, 1}), true},
        {"capsule with an end touching a box's face", WorldShape::Rounded({0, 4, 0}, {0, 1.3f, 0}, 0.3f),
         Box({0, 0, 0}, 0, {1, 1, 1}), true},
        {"capsule with an end just off a box's face", WorldShape::Rounded({0, 4, 0}, {0, 1.31f, 0}, 0.3f),
         Box({0, 0, 0}, 0, {1, 1, 1}), false},
        {"capsule leaning over a box's edge, ends clear",
         WorldShape::Rounded({-0.5f, 2.5f, 0}, {2.5f, -0.5f, 0}, 0.2f), Box({0, 0, 0}, 0, {1, 1, 1}), true},
        {"turned boxes corner to corner", Box({0, 0, 0}, 45, {1, 1, 1}), Box({2.9f, 0, 0}, 45, {1, 1, 1}),
         false},
        {"turned box corner into a face", Box({0, 0, 0}, 45, {1, 1, 1}), Box({2.3f, 0, 0}, 0, {1, 1, 1}),
         true},
        {"boxes crossed like an X", Box({0, 0, 0}, 30, {3, 0.2f, 0.2f}), Box({0, 0, 0}, -30, {3, 0.2f, 0.2f}),
         true},
        // Only an axis across two edges separates these: no face axis does.
        {"tilted box's edge past another's edge", Box({0, 0, 0}, 0, {1, 1, 1}),
         WorldShape::Box({2.1f, 2.1f, 0}, Quat::Euler(45, 45, 0), {1, 1, 1}), false},
        {"tilted box's edge into another's edge", Box({0, 0, 0}, 0, {1, 1, 1}),
         WorldShape::Box({1.9f, 1.9f, 0}, Quat::Euler(45, 45, 0), {1, 1, 1}), true},
    };
    for (const PairCase& test : cases) {
        EXPECT_EQ(Overlaps(test.x, test.y), test.overlap) << test.name;
        // The answer must not depend on argument order, which matters most for mixed pairs such as
        // a ball and a box.
        EXPECT_EQ(Overlaps(test.y, test.x), test.overlap) << test.name << " (swapped)";
    }
}

TEST(ShapeOverlap, PushOutLeavesTheMoverJustTouching) {
    const WorldShape solids[] = {
        Box({0, 0, 0}, 30, {1, 2, 1}),
        Ball({0, 0, 0}, 1),
        WorldShape::Rounded({0, -1, 0}, {0, 1, 0}, 1),
    };
    for (const WorldShape& solid : solids) {
        // Shallow (core outside) and deep (core inside the solid) starts.
        for (float x : {1.3f, 0.3f}) {
            // For the unit ball and x = 1.3 the core passes about 1.304 from the centre, so the
            // depth is about 1.5 - 1.304 = 0.196. The small z offset keeps the core from lining up
            // exactly with the centre.
            WorldShape mover = WorldShape::Rounded({x, -0.5f, 0.1f}, {x, 0.5f, 0.1f}, 0.5f);
            Penetration p = PenetrationOf(mover, solid, {1, 0, 0});
            ASSERT_TRUE(p.hit);
            // The normal has to point from the solid towards the mover, so that moving along it by
            // the depth separates the two.
            WorldShape out = mover.Moved(p.normal * p.depth);
            EXPECT_TRUE(Overlaps(out, solid)) << "touching";
            // One thousandth further there must be no hit. Together with the check above this
            // bounds the depth from both sides: too small fails here, too large fails there.
            EXPECT_FALSE(PenetrationOf(out.Moved(p.normal * 1e-3f), solid, {1, 0, 0}).hit) << "and no more";
        }
    }
}

}  // namespace
}  // namespace dh
