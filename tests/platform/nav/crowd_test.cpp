// Several agents at once: passing, crowding onto one goal, holding places, repeating runs.

#include <gtest/gtest.h>

#include <vector>

#include "nav_fixture.h"

namespace dh::testing {
namespace {

using Crowding = NavFixture;

// WorstOverlap measures the sum of two radii less the distance, so with radii of 0.4 the centres
// may come within 0.78 of each other before a check against this fails.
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
    EXPECT_GT(frames, 0) << "a at " << Pos(a).x << ", " << Pos(a).z << "; b at " << Pos(b).x << ", "
                         << Pos(b).z;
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
        for (NavMeshAgent* agent : crowd)
            finite = finite && IsFinite(Pos(*agent)) && IsFinite(agent->velocity());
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
    // The two starts mirror each other about the line z = 0 through the goal, so neither agent is
    // nearer to it.
    NavMeshAgent& a = Spawn({-5, 0, 0.3f});
    NavMeshAgent& b = Spawn({-5, 0, -0.3f});
    a.SetDestination({4, 0, 0});
    b.SetDestination({4, 0, 0});
    Frames(600);
    // Either agent may win the spot, so the distances are sorted instead of tied to a or b.
    float nearer = std::min(FlatDistance(Pos(a), {4, 0, 0}), FlatDistance(Pos(b), {4, 0, 0}));
    float farther = std::max(FlatDistance(Pos(a), {4, 0, 0}), FlatDistance(Pos(b), {4, 0, 0}));
    EXPECT_LT(nearer, 0.01f);
    // The loser should end up touching the winner, its centre one sum of radii from the goal.
    EXPECT_NEAR(farther, a.radius + b.radius, 0.1f);
    EXPECT_EQ(a.velocity().Length(), 0);
    EXPECT_EQ(b.velocity().Length(), 0);
}

TEST_F(Crowding, SwitchedOffAgentHoldsItsPlaceAndIsWalkedRound) {
    nav.SetArea(NavArea::Rectangle({-10, -10}, {10, 10}));
    NavMeshAgent& still = Spawn({0, 0, 0});
    // The walker's straight line from x = -6 to 6 runs right through this agent.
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
    // Compared exactly: even a tiny shove from the passing walker counts as a failure.
    EXPECT_EQ(Pos(still), (Vec3{0, 0, 0}));
    EXPECT_LE(worst, kOverlapTolerance);
}

// A crowd at rest is not looked over again pair by pair: one moved onto it by other code must
// still be parted from it.
TEST_F(Crowding, RestingCrowdStillPartsFromOneMovedOntoIt) {
    nav.SetArea(NavArea::Rectangle({-10, -10}, {10, 10}));
    std::vector<NavMeshAgent*> row;
    for (int i = 0; i < 4; ++i) row.push_back(&Spawn({static_cast<float>(2 * i), 0, 0}));
    Frames(10);
    ASSERT_EQ(WorstOverlap(row), 0);
    row[3]->transform().SetPosition({2.1f, 0, 0});
    Frames(30);
    EXPECT_LE(WorstOverlap(row), kOverlapTolerance);
}

// The same scene twice gives the same positions, bit for bit.
TEST(CrowdRepeat, SameSceneSameRun) {
    // Each call builds its own log, store and world, so nothing carries over from the first run to
    // the second.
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
            // Goals step left as starts step right: agent 0 goes from x = -6 to 5, agent 5 from -1
            // to 2.5. Drawn straight, every two routes cross.
            agents.back()->SetDestination({5 - static_cast<float>(i) * 0.5f, 0, 6});
        }
        for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);
        std::vector<Vec3> out;
        for (NavMeshAgent* agent : agents) out.push_back(agent->transform().position());
        return out;
    };
    EXPECT_EQ(run(), run());
}

// Agents dropped in a heap: each takes on only its nearest few, yet the heap spreads until no two
// overlap, and it spreads the same way every time.
struct HeapCase {
    const char* what;
    int count;
    float jitter;       // how far from the heap's centre each is dropped, at most
    bool sentToCentre;  // all sent to the heap's centre, or left standing
    int frames;
};

std::vector<Vec3> SpreadHeap(const HeapCase& c, float* worstAtEnd) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 3);
    NavSystem::Of(world).SetArea(NavArea::Rectangle({-30, -30}, {30, 30}));
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < c.count; ++i) {
        SceneObject& o = world.CreateObject("Agent");
        // A fixed scatter: a spiral of growing radius.
        float angle = static_cast<float>(i) * 2.4f,
              reach = c.jitter * static_cast<float>(i) / static_cast<float>(c.count);
        o.transform().SetPosition({reach * std::cos(angle), 0, reach * std::sin(angle)});
        NavMeshAgent& agent = o.AddComponent<NavMeshAgent>();
        agent.radius = 0.4f;
        if (c.sentToCentre) agent.SetDestination({0, 0, 0});
        agents.push_back(&agent);
    }
    for (int frame = 0; frame < c.frames; ++frame) world.Step(kFrame);
    *worstAtEnd = WorstOverlap(agents);
    std::vector<Vec3> out;
    for (NavMeshAgent* agent : agents) out.push_back(agent->transform().position());
    return out;
}

TEST(CrowdHeap, SpreadsUntilNoneOverlapTheSameWayEveryTime) {
    const HeapCase cases[] = {
        {"a few on one spot", 6, 0, false, 120},
        // Too many to part along one line across the floor: they must spread both ways.
        {"a crowd on one spot", 200, 0, false, 600},
        {"a crowd dropped in a heap", 150, 0.05f, false, 600},
        {"a tight heap sent to its centre", 300, 0.5f, true, 600},
    };
    for (const HeapCase& c : cases) {
        SCOPED_TRACE(c.what);
        float worst = 0, again = 0;
        std::vector<Vec3> first = SpreadHeap(c, &worst);
        EXPECT_LE(worst, kOverlapTolerance);
        EXPECT_EQ(first, SpreadHeap(c, &again));
    }
}

}  // namespace
}  // namespace dh::testing
