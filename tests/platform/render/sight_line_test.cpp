// The line of sight to the followed fighter: which shapes stand in it, and what of them is drawn.

#include "platform/render/sight_line.h"

#include "platform/render/sight_cutaway.h"

#include <gtest/gtest.h>

namespace dh {
namespace {

TEST(SightLine, ASegmentCrossesABoxOnlyWhereItPassesThroughIt) {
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
    const Vec3 diagonal = TurnedHalfExtents(Quat::AngleAxis(45, Vec3::Up()), half);
    EXPECT_NEAR(diagonal.x, (0.15f + 2) * 0.70710678f, 1e-4f);
}

// Seen from above and behind, as the battle's camera follows: a wall across the line is cut down to
// a stub on its foot, what sits higher over the line goes, props in it go, the rest stays whole.
TEST(SightLine, WhatStandsInTheLineIsCutToAStubOrLeftOut) {
    const SightLine line = SightLineTo({0, 7, -8}, {0, 0, 0}, 1.8f);
    struct Case {
        const char* what;
        SightShape shape;
        SightCut cut;
        float centreY, sizeY;  // of what is drawn
    } cases[] = {
        {"a wall across the line, 3 m by scale",
         {PrimitiveMesh::Box, {0, 1.5f, -1.2f}, Quat::Identity(), {10, 1, 0.3f}, {1, 3, 1}},
         SightCut::Stub,
         0.2f,
         0.4f / 3},
        {"a wall off to the side",
         {PrimitiveMesh::Box, {6, 1.5f, -1.2f}, Quat::Identity(), {3, 3, 0.3f}, {1, 1, 1}},
         SightCut::Whole,
         1.5f,
         3},
        {"the coping on the wall across",
         {PrimitiveMesh::Box, {0, 3.1f, -1.2f}, Quat::Identity(), {10, 0.2f, 0.5f}, {1, 1, 1}},
         SightCut::Hidden,
         3.1f,
         0.2f},
        {"a banner on the wall to the side",
         {PrimitiveMesh::Box, {6, 2, -1.1f}, Quat::Identity(), {1, 1.5f, 0.05f}, {1, 1, 1}},
         SightCut::Whole,
         2,
         1.5f},
        {"a wall turned across the line",
         {PrimitiveMesh::Box, {3, 1.5f, -3}, Quat::AngleAxis(90, Vec3::Up()), {0.3f, 3, 10}, {1, 1, 1}},
         SightCut::Stub,
         0.2f,
         0.4f},
        {"a pillar in the line",
         {PrimitiveMesh::Cylinder, {0, 2, -3}, Quat::Identity(), {0.8f, 4, 0.8f}, {1, 1, 1}},
         SightCut::Stub,
         0.2f,
         0.4f},
        {"a round prop on the floor in the line",
         {PrimitiveMesh::Sphere, {0, 0.5f, -2.5f}, Quat::Identity(), {1, 1, 1}, {1, 1, 1}},
         SightCut::Hidden,
         0.5f,
         1},
        {"the floor",
         {PrimitiveMesh::Plane, {0, 0, 0}, Quat::Identity(), {30, 1, 30}, {1, 1, 1}},
         SightCut::Whole,
         0,
         1},
    };
    for (Case& c : cases) {
        EXPECT_EQ(CutForSight(line, c.shape), c.cut) << c.what;
        EXPECT_NEAR(c.shape.position.y, c.centreY, 1e-4f) << c.what;
        EXPECT_NEAR(c.shape.size.y, c.sizeY, 1e-4f) << c.what;
    }
}

// Whatever stands just behind the fighter, nearer than the clearance, is not the line's to cut: the
// fighter's own shield or the wall it stands pressed against in front of the camera.
TEST(SightLine, TheLineStopsShortOfTheFighter) {
    const SightLine line = SightLineTo({0, 7, -8}, {2, 0.5f, 3}, 1.8f);
    const Vec3 chest = SightPoint({2, 0.5f, 3}, 1.8f);
    EXPECT_NEAR(chest.y, 0.5f + 1.08f, 1e-5f);
    EXPECT_NEAR((line.to - chest).Length(), 0.6f, 1e-4f);
    EXPECT_NEAR(line.floor, 0.5f, 1e-6f);
    const SightLine close = SightLineTo(chest + Vec3{0, 0.3f, 0}, {2, 0.5f, 3}, 1.8f);
    EXPECT_NEAR((close.to - close.from).Length(), 0, 1e-6f) << "an eye nearer than that keeps nothing clear";
}

}  // namespace
}  // namespace dh
