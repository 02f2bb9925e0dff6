// One agent at a time: arriving, finding the way round things, stopping, switching off, and
// destinations it cannot reach.

#include <gtest/gtest.h>

#include <string>

#include "nav_fixture.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"

namespace dh::testing {
namespace {

using AgentMotion = NavFixture;

TEST_F(AgentMotion, ArrivesWithinStoppingDistanceOnTheFloor) {
    for (float stop : {0.0f, 1.5f}) {
        SCOPED_TRACE("stoppingDistance " + std::to_string(stop));
        nav.SetArea(NavArea::Rectangle({-20, -20}, {20, 20}, 2.0f));
        // Spawned 3 above the floor at height 2, so the height check below fails unless the agent
        // is brought down to it.
        NavMeshAgent& agent = Spawn({-8, 5, 0});  // off the floor: held at its height
        agent.stoppingDistance = stop;
        const Vec3 target{8, 2, 0};
        agent.SetDestination(target);
        // Being near enough does not do: the agent must also have come to a full stop, or the
        // distances below would be taken while it still brakes.
        ASSERT_GT(
            StepUntil([&] { return agent.remainingDistance() <= stop && agent.velocity().Length() == 0; },
                      600),
            0);
        float d = FlatDistance(Pos(agent), target);
        EXPECT_LE(d, stop + 0.01f);
        // With a stopping distance of 1.5 the agent must rest between 1.25 and 1.51 from the
        // target. With 0 this lower bound is negative and only the upper one counts.
        EXPECT_GE(d, stop - 0.25f) << "brakes to stop where the stopping distance begins";
        EXPECT_FLOAT_EQ(Pos(agent).y, 2.0f);
        EXPECT_NEAR(agent.transform().rotation().Yaw(), 90, 1) << "faces its way (+x)";
        Vec3 rest = Pos(agent);
        Frames(30);
        EXPECT_EQ(Pos(agent), rest) << "stands still once arrived";
        // Each round spawns at the same place, so the old agent has to be gone first or it would
        // stand in the new one's way.
        world.Destroy(agent.gameObject());
        Frames(1);
    }
}

TEST_F(AgentMotion, FindsTheWayRoundWhatStandsInBetween) {
    struct Case {
        const char* what;
        NavArea area;
        Vec3 from, to;
    };
    NavArea pillar = NavArea::Rectangle({-10, -10}, {10, 10});
    pillar.AddCircle({0, 0}, 1.5f);
    NavArea box = NavArea::Rectangle({-10, -10}, {10, 10});
    box.AddBox({0, 0}, {8, 1}, 0);  // broad side on: sliding along it never gets past
    NavArea turnedBox = NavArea::Rectangle({-10, -10}, {10, 10});
    // Turned by 90 degrees, 1 by 8 covers the same ground as the 8 by 1 box above, so this case
    // differs only in having the yaw applied.
    turnedBox.AddBox({0, 0}, {1, 8}, 90);
    NavArea wall = NavArea::Rectangle({-10, -10}, {10, 10});
    // The wall ends at x = -6 and 6 and the floor at -10 and 10, which leaves a gap of 4 at either
    // end to walk through.
    wall.AddWall({-6, 0}, {6, 0});
    // An L-shaped floor: the way from one arm to the other bends round the inner corner.
    NavArea ell({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    const Case cases[] = {
        {"round pillar", pillar, {0, 0, -6}, {0, 0, 6}},          {"box", box, {0, 0, -6}, {0, 0, 6}},
        {"turned box", turnedBox, {0, 0, -6}, {0, 0, 6}},         {"wall", wall, {0, 0, -3}, {0, 0, 3}},
        {"inner corner of the floor", ell, {9, 0, 2}, {2, 0, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nav.SetArea(c.area);
        NavMeshAgent& agent = Spawn(c.from);
        agent.SetDestination(c.to);
        bool clear = true;
        int frames = StepUntil(
            [&] {
                // Gathered every frame, because an agent that cut through would still end at the
                // right place. The radius is taken 0.01 short so that touching an edge, give or
                // take rounding, does not count as cutting through.
                clear = clear && nav::DiscClear(nav.area(), nav::ToPlane(Pos(agent)), agent.radius - 0.01f);
                return FlatDistance(Pos(agent), c.to) < 0.05f;
            },
            1200);
        EXPECT_GT(frames, 0) << "did not arrive; stands at " << Pos(agent).x << ", " << Pos(agent).z;
        EXPECT_TRUE(clear) << "cut through";
        world.Destroy(agent.gameObject());
        Frames(1);
    }
}

TEST_F(AgentMotion, StoppedAgentHaltsAndGoesOnWhenReleased) {
    nav.SetArea(NavArea::Rectangle({-20, -20}, {20, 20}));
    NavMeshAgent& agent = Spawn({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    Frames(60);
    agent.isStopped = true;
    Frames(30);  // brakes at `acceleration`: 3.5 m/s is gone in under half a second
    // Taken only after the braking is over: the comparison below is exact, and any distance still
    // rolled out would fail it.
    Vec3 held = Pos(agent);
    Frames(60);
    EXPECT_EQ(Pos(agent), held);
    EXPECT_EQ(agent.velocity().Length(), 0);
    // Stopping holds the agent but keeps its way, so clearing the flag is enough to go on, with no
    // new destination.
    EXPECT_TRUE(agent.hasPath());
    agent.isStopped = false;
    EXPECT_GT(StepUntil([&] { return FlatDistance(Pos(agent), {10, 0, 0}) < 0.01f; }, 600), 0);
}

TEST_F(AgentMotion, NothingMovesWhileTimeIsPaused) {
    NavMeshAgent& agent = Spawn({0, 0, 0});
    agent.SetDestination({5, 0, 0});
    Frames(10);
    Vec3 held = Pos(agent);
    // Ten frames are too few to cover the 5 units, so the agent still has somewhere to go and only
    // the time scale holds it.
    world.time().SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(Pos(agent), held);
}

TEST_F(AgentMotion, SwitchedOffAgentLeavesItsObjectAloneAndStartsFromWhereItWasPut) {
    nav.SetArea(NavArea::Rectangle({-20, -20}, {20, 20}));
    NavMeshAgent& agent = Spawn({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    Frames(30);
    agent.SetEnabled(false);
    agent.transform().SetPosition({0, 0, 8});  // moved by something else meanwhile
    Frames(30);
    // Exact equality: an agent that is switched off must not write its own idea of the position
    // back to the object.
    EXPECT_EQ(Pos(agent), (Vec3{0, 0, 8}));
    EXPECT_EQ(agent.velocity().Length(), 0);

    agent.SetEnabled(true);
    Frames(1);
    // Half a second of walking leaves the agent near x = -10, more than 10 units from here, so
    // going on from its old place would fail by far. The destination outlasts the switching off,
    // as the next check shows.
    EXPECT_LT(FlatDistance(Pos(agent), {0, 0, 8}), 0.1f) << "picked up where its object stands";
    EXPECT_GT(StepUntil([&] { return FlatDistance(Pos(agent), {10, 0, 0}) < 0.01f; }, 600), 0);
}

TEST_F(AgentMotion, UnreachableDestinationLeadsAsCloseAsTheFloorAllows) {
    NavArea area = NavArea::Rectangle({-10, -10}, {10, 10});
    area.AddCircle({5, 0}, 2);
    // A pocket closed by walls on all sides.
    area.AddWall({-8, 4}, {-4, 4});
    area.AddWall({-4, 4}, {-4, 8});
    area.AddWall({-4, 8}, {-8, 8});
    area.AddWall({-8, 8}, {-8, 4});
    nav.SetArea(area);
    struct Case {
        const char* what;
        Vec3 to;
        float closest;  // distance of the nearest place the agent fits
    };
    // The default radius of 0.5 counts in each distance. Pillar: the centre must stay 2.5 from (5,
    // 0) and the target lies 0.5 off it on the same side, which leaves 2. Off the floor: the agent
    // gets to z = -9.5, 20.5 short of -30. Walled off: the target is in the middle of a 4 by 4
    // pocket, so each side gives 2 + 0.5.
    const Case cases[] = {
        {"inside a pillar", {5.5f, 0, 0}, 2 + 0.5f - 0.5f},
        {"off the floor", {0, 0, -30}, 30 - 10 + 0.5f},
        {"walled off", {-6, 0, 6}, 2.5f},  // the pocket's lower wall, less the agent's radius
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshAgent& agent = Spawn({-2, 0, -2});
        agent.SetDestination(c.to);
        bool finite = true, inside = true;
        // A newly spawned agent has no velocity, which the rest check below would take for having
        // settled; this frame gets it going first.
        Frames(1);
        int frames = StepUntil(
            [&] {
                // One bad value in any frame must fail the test, even if later frames recover, so
                // both flags only ever go from true to false.
                finite = finite && IsFinite(Pos(agent)) && IsFinite(agent.velocity());
                inside = inside && nav::DiscClear(nav.area(), nav::ToPlane(Pos(agent)), agent.radius - 0.01f);
                return agent.velocity().Length() == 0;
            },
            900);
        EXPECT_GT(frames, 0) << "never came to rest";
        EXPECT_TRUE(finite);
        EXPECT_TRUE(inside);
        EXPECT_NEAR(FlatDistance(Pos(agent), c.to), c.closest, 0.1f);
        world.Destroy(agent.gameObject());
        Frames(1);
    }
}

TEST_F(AgentMotion, OutlinePullsAStrayAgentIn) {
    nav.SetArea(NavArea::Rectangle({-5, -5}, {5, 5}));
    NavMeshAgent& agent = Spawn({9, 0, 0});
    Frames(1);
    // The edge is at x = 5 and the radius 0.5, so the centre belongs at 4.5. One frame must do it,
    // with no destination set.
    EXPECT_NEAR(Pos(agent).x, 4.5f, 0.01f);
    EXPECT_NEAR(Pos(agent).z, 0, 0.01f);
}

}  // namespace
}  // namespace dh::testing
