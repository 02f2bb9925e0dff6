// What a figure draws: a whole body standing on the floor, poses that mean something (three
// different swings, a fall that ends lying down), and looks that tell the kinds, skins and
// weapons apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "figure_recorder.h"
#include "presentation/figure/figure_draw.h"

namespace dh {
namespace {

using test::RecordingQueue;

struct Extent {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    void Add(Vec3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

class FigureDraw : public testing::Test {
  protected:
    FigureDraw() { meshes.AddTo(queue); }
    Extent Draw(const FigureLook& look, const FigurePose& pose, FigureAnchors* anchors = nullptr) {
        queue.Clear();
        DrawFigure(queue, meshes, look, pose, {}, Quat::Identity(), {}, anchors);
        Extent e;
        queue.ForEachCorner([&](const ShapeDraw&, Vec3 p) { e.Add(p); });
        return e;
    }
    RecordingQueue queue;
    FigureMeshes meshes;
};

const char* const kStates[] = {"Idle",    "Run",     "Attack1", "Attack2", "Attack3", "Strike1",
                               "Strike2", "Strike3", "Kick",    "Defense", "Block",   "ShieldHit",
                               "Hit",     "Kicked",  "Dodge",   "Death"};

// Every state of both graphs, at every point of it, draws a whole figure that stands on (or lies
// on) the floor: nothing sinks into it, nothing is thrown away, nothing is not a number.
TEST_F(FigureDraw, EveryStateDrawsAWholeFigureOnTheFloor) {
    const FigureLook look = EnemyLook("Grunt", Color::FromBytes(170, 50, 40, 255), 1.8f);
    for (const char* state : kStates)
        for (float t : {0.0f, 0.3f, 0.5f, 0.8f, 1.0f, 2.5f}) {
            const Extent e = Draw(look, PoseFor(state, t, 1.3f));
            ASSERT_GE(queue.shapes.size(), 20u) << state << " at " << t;
            ASSERT_TRUE(std::isfinite(e.lo.x + e.lo.y + e.lo.z + e.hi.x + e.hi.y + e.hi.z))
                << state << " at " << t;
            EXPECT_GT(e.lo.y, -0.08f) << state << " at " << t << " goes through the floor";
            EXPECT_LT(e.hi.y, 2.6f) << state << " at " << t;
        }
    const Extent standing = Draw(look, PoseFor("Idle", 0, 0));
    EXPECT_NEAR(standing.lo.y, 0, 0.05f) << "the feet touch the floor";
    EXPECT_GT(standing.hi.y, 1.6f);
}

TEST_F(FigureDraw, AFallLandsAndLiesStillAndBreathingMovesTheIdleBody) {
    const FigureLook look = PlayerLook(0, Color::FromBytes(70, 90, 160, 255), 0);
    const Extent lying = Draw(look, PoseFor("Death", 0.6f, 0));
    EXPECT_LT(lying.hi.y, 0.75f) << "a dead fighter lies on the floor";
    EXPECT_GT(lying.hi.z - lying.lo.z, 1.3f) << "at full length";
    const FigurePose later = PoseFor("Death", 3.0f, 0);
    EXPECT_EQ(PoseFor("Death", 0.6f, 0).v, later.v) << "and stays as it landed";
    EXPECT_NE(PoseFor("Idle", 0.2f, 0.0f).v, PoseFor("Idle", 0.2f, 0.8f).v);
}

// The three strikes swing the blade three different ways: where its tip is at the blow differs
// by a good part of a metre between any two of them, and the wind-up is visible before it.
TEST_F(FigureDraw, TheThreeStrikesAreThreeDifferentSwings) {
    const FigureLook look = PlayerLook(0, Color::White(), 0);
    Vec3 tips[3];
    for (int i = 0; i < 3; ++i) {
        const std::string state = "Attack" + std::to_string(i + 1);
        const StrikeWindow w = StrikeWindowOf(state);
        FigureAnchors windup, blow;
        Draw(look, PoseFor(state, w.from, 0), &windup);
        Draw(look, PoseFor(state, (w.from + w.to) * 0.5f, 0), &blow);
        tips[i] = blow.bladeTip;
        EXPECT_GT((blow.bladeTip - windup.bladeTip).Length(), 0.5f)
            << state << ": the blade travels through the blow";
    }
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            EXPECT_GT((tips[i] - tips[j]).Length(), 0.3f) << "strikes " << i + 1 << " and " << j + 1;
}

TEST_F(FigureDraw, EnemyKindsHaveTheirOwnSilhouettes) {
    const Color c = Color::FromBytes(120, 120, 120, 255);
    const FigurePose idle = PoseFor("Idle", 0, 0);
    const Extent grunt = Draw(EnemyLook("Grunt", c, 1.8f), idle);
    const Extent brute = Draw(EnemyLook("Brute", c, 2.1f), idle);
    // The top of the head piece, with the Veteran's crest and with a plain cap in its place.
    auto headTop = [&](HeadPiece piece) {
        FigureLook l = EnemyLook("Veteran", c, 1.9f);
        l.head = piece;
        Draw(l, idle);
        const FigureMeshes::Head& h = meshes.heads[static_cast<size_t>(piece)];
        float top = 0;
        queue.ForEachCorner([&](const ShapeDraw& s, Vec3 p) {
            if (s.mesh == h.main || s.mesh == h.accent) top = std::max(top, p.y);
        });
        return top;
    };
    EXPECT_EQ(EnemyLook("Veteran", c, 1.9f).head, HeadPiece::Crested);
    EXPECT_GT(brute.hi.x - brute.lo.x, 1.3f * (grunt.hi.x - grunt.lo.x)) << "a Brute is broad, a Grunt lean";
    EXPECT_GT(headTop(HeadPiece::Crested), headTop(HeadPiece::Cap) + 0.08f)
        << "the Veteran's crest stands over its helmet";
    // The Shieldbearer's shield covers it from shoulder to shin.
    const FigureLook bearer = EnemyLook("Shieldbearer", c, 1.85f);
    Draw(bearer, PoseFor("Block", 1, 0));
    const ShapeMesh tower = meshes.shields[static_cast<size_t>(ShieldStyle::Tower)].face;
    Extent shield;
    queue.ForEachCorner([&](const ShapeDraw& s, Vec3 p) {
        if (s.mesh == tower) shield.Add(p);
    });
    EXPECT_GT(shield.hi.y - shield.lo.y, 1.0f);
}

TEST_F(FigureDraw, SkinsChangeAPieceAndWeaponsHaveTheirOwnBlades) {
    std::set<int> heads;
    for (int skin = 0; skin < 4; ++skin)
        heads.insert(static_cast<int>(PlayerLook(skin, Color::White(), 0).head));
    EXPECT_EQ(heads.size(), 4u) << "each skin has its own head piece";
    for (int skin = 0; skin < 4; ++skin)
        EXPECT_TRUE(PlayerLook(skin, Color::White(), 0).cape) << "readable from behind";

    std::set<float> lengths;
    std::set<size_t> shapes;
    for (int i = 0; i < kShopWeaponCount; ++i) {
        const WeaponParts w = BuildWeaponParts(ShopWeapon(i));
        EXPECT_FALSE(w.blade.indices.empty()) << i;
        EXPECT_FALSE(w.hilt.indices.empty()) << i;
        lengths.insert(w.bladeLength);
        shapes.insert(w.blade.vertexCount() * 1000 + w.hilt.vertexCount());
        EXPECT_NEAR(w.blade.Radius(), w.bladeLength, 0.2f) << "the blade reaches to its tip";
    }
    EXPECT_EQ(lengths.size(), 4u);
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_FALSE(BuildWeaponParts(WeaponStyle::RuneBlade).marks.indices.empty()) << "runes";
    EXPECT_FALSE(BuildWeaponParts(WeaponStyle::DragonFang).marks.indices.empty()) << "glowing teeth";
    EXPECT_EQ(ShopWeapon(7), WeaponStyle::IronSword) << "an unknown saved index shows the first weapon";
}

}  // namespace
}  // namespace dh
