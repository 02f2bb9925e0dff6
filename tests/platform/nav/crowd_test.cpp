// Several agents at once: passing, crowding onto one goal, holding places, repeating runs.

#include <gtest/gtest.h>

#include <vector>

#include "nav_fixture.h"

namespace dh::testing {
namespace {

using Crowding = NavFixture;

constexpr float kOverlapTolerance = 0.02f;

TEST_F(Crowding, HeadOnPairPassesWithoutOverlapping) {
    nav.SetArea(NavArea::Rectangle({-10, -10}, {10, 10}));
    NavMeshAgent& a = Spawn({-6, 0, 0});
    NavMeshAgent& b = Spawn({6, 0, 0});
    a.SetDestination({6, 0, 0});
    b.SetDestination({-6, 0, 0});
    float worst = 0;
    int frames = StepUntil(
        [&] {
            worst = std::max(worst, WorstOverlap({&a, &b}));
            return FlatDistance(Pos(a), {6, 0, 0}) < 0.01f && FlatDistance(Pos(b), {-6, 0, 0}) < 0.01f;
        },
        900);
    EXPECT_GT(frames, 0) << "a at " << Pos(a).x << ", " << Pos(a).z << "; b at " << Pos(b).x << ", " << Pos(b).z;
    EXPECT_LE(worst, kOverlapTolerance);
}

TEST_F(Crowding, CrowdSentToOnePointNeverOverlapsAndComesToRest) {
    NavArea area = NavArea::Rectangle({-12, -12}, {12, 12});
    area.AddCircle({0, 4}, 1);  // in the way of some, and beside the goal
    nav.SetArea(area);
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 10; ++i) {
        float angle = static_cast<float>(i) * 2 * kPi / 10;
        crowd.push_back(&Spawn({9 * std::cos(angle), 0, 9 * std::sin(angle)}));
        crowd.back()->SetDestination({0, 0, 2});
    }
    float worst = 0;
    bool finite = true;
    for (int frame = 0; frame < 900; ++frame) {
        world.Step(kFrame);
        worst = std::max(worst, WorstOverlap(crowd));
        for (NavMeshAgent* agent : crowd) finite = finite && IsFinite(Pos(*agent)) && IsFinite(agent->velocity());
    }
    EXPECT_LE(worst, kOverlapTolerance);
    EXPECT_TRUE(finite);
    for (NavMeshAgent* agent : crowd) {
        EXPECT_LT(agent->velocity().Length(), 0.5f) << "still pushing after 15 s";
        EXPECT_LT(FlatDistance(Pos(*agent), {0, 0, 2}), 3.5f) << "kept away from the goal";
    }
}

TEST_F(Crowding, PairSentToOnePointShareIt) {
    // One gets there; the other stands beside it rather than both holding each other back.
    nav.SetArea(NavArea::Rectangle({-10, -10}, {10, 10}));
    NavMeshAgent& a = Spawn({-5, 0, 0.3f});
    NavMeshAgent& b = Spawn({-5, 0, -0.3f});
    a.SetDestination({4, 0, 0});
    b.SetDestination({4, 0, 0});
    Frames(600);
    float nearer = std::min(FlatDistance(Pos(a), {4, 0, 0}), FlatDistance(Pos(b), {4, 0, 0}));
    float farther = std::max(FlatDistance(Pos(a), {4, 0, 0}), FlatDistance(Pos(b), {4, 0, 0}));
    EXPECT_LT(nearer, 0.01f);
    EXPECT_NEAR(farther, a.radius + b.radius, 0.1f);
    EXPECT_EQ(a.velocity().Length(), 0);
    EXPECT_EQ(b.velocity().Length(), 0);
}

TEST_F(Crowding, SwitchedOffAgentHoldsItsPlaceAndIsWalkedRound) {
    nav.SetArea(NavArea::Rectangle({-10, -10}, {10, 10}));
    NavMeshAgent& still = Spawn({0, 0, 0});
    still.SetEnabled(false);
    NavMeshAgent& walker = Spawn({-6, 0, 0});
    walker.SetDestination({6, 0, 0});
    float worst = 0;
    EXPECT_GT(StepUntil(
                  [&] {
                      worst = std::max(worst, WorstOverlap({&still, &walker}));
                      return FlatDistance(Pos(walker), {6, 0, 0}) < 0.01f;
                  },
                  900),
              0);
    EXPECT_EQ(Pos(still), (Vec3{0, 0, 0}));
    EXPECT_LE(worst, kOverlapTolerance);
}

// The same scene twice gives the same positions, bit for bit.
TEST(CrowdRepeat, SameSceneSameRun) {
    auto run = [] {
        Log log;
        MemoryKeyValueStore prefs;
        World world({log, prefs}, 7);
        NavArea area = NavArea::Rectangle({-8, -8}, {8, 8});
        area.AddBox({0, 0}, {2, 2}, 30);
        NavSystem::Of(world).SetArea(area);
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 6; ++i) {
            SceneObject& o = world.CreateObject("Agent");
            o.transform().SetPosition({-6 + static_cast<float>(i), 0, -6});
            agents.push_back(&o.AddComponent<NavMeshAgent>());
            agents.back()->SetDestination({5 - static_cast<float>(i) * 0.5f, 0, 6});
        }
        for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);
        std::vector<Vec3> out;
        for (NavMeshAgent* agent : agents) out.push_back(agent->transform().position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace dh::testing
