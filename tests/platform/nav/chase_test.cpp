// Agents given a new destination every frame, as enemies re-targeting a moving player are: the
// cheap ways of following a moved goal must never walk them through what stands in the way.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "nav_fixture.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"

namespace dh::testing {
namespace {

using Chasing = NavFixture;

struct ChaseCase {
    const char* what;
    NavArea area;
    Vec3 targetFrom, targetTo;  // the target walks from one to the other, then stands
};

TEST_F(Chasing, ChasersOfAMovingTargetGoRoundObstaclesKeepApartAndStopShort) {
    NavArea pillar = NavArea::Rectangle({-10, -10}, {10, 10});
    pillar.AddCircle({0, 0}, 1.5f);
    NavArea wall = NavArea::Rectangle({-10, -10}, {10, 10});
    wall.AddWall({-6, 0}, {6, 0});
    NavArea box = NavArea::Rectangle({-10, -10}, {10, 10});
    box.AddBox({0, 0}, {8, 1}, 0);
    const ChaseCase cases[] = {
        // The target slips behind the pillar: the chasers' straight lines close one after another.
        {"target passes behind a pillar", pillar, {-4, 0, 3}, {4, 0, 3}},
        // Along the far side of a wall, in small steps: each step keeps the old way's end in sight
        // until the way has to turn round the wall's end.
        {"target walks along a wall", wall, {-5, 0, 1}, {5, 0, 1}},
        {"target walks round a box", box, {-6, 0, 2}, {6, 0, 2}},
    };
    constexpr float kStop = 1.5f;
    for (const ChaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        nav.SetArea(c.area);
        std::vector<NavMeshAgent*> chasers;
        for (int i = 0; i < 4; ++i) {
            NavMeshAgent& agent = Spawn({-3 + 2 * static_cast<float>(i), 0, -5});
            agent.stoppingDistance = kStop;
            agent.radius = 0.4f;
            chasers.push_back(&agent);
        }
        bool clear = true;
        int straightThroughSomething = 0;
        float worst = 0;
        for (int frame = 0; frame < 900; ++frame) {
            float t = std::min(1.0f, static_cast<float>(frame) / 300);  // 5 s walk, then it stands
            Vec3 target = c.targetFrom + (c.targetTo - c.targetFrom) * t;
            for (NavMeshAgent* agent : chasers) agent->SetDestination(target);
            world.Step(kFrame);
            for (NavMeshAgent* agent : chasers) {
                const Vec2 at = nav::ToPlane(Pos(*agent));
                clear = clear && nav::DiscClear(nav.area(), at, agent->radius - 0.01f);
                // Out of sight of the target (by more than a graze), the way there must bend.
                if (!agent->pathPending() &&
                    !nav::SweepClear(nav.area(), at, nav::ToPlane(target), agent->radius * 0.5f) &&
                    agent->remainingDistance() <= FlatDistance(Pos(*agent), target) + 0.01f)
                    ++straightThroughSomething;
            }
            worst = std::max(worst, WorstOverlap(chasers));
        }
        EXPECT_TRUE(clear) << "cut through";
        EXPECT_EQ(straightThroughSomething, 0) << "a way straight through an obstacle";
        EXPECT_LE(worst, 0.02f);
        float nearest = 1e9f;
        for (NavMeshAgent* agent : chasers) {
            nearest = std::min(nearest, FlatDistance(Pos(*agent), c.targetTo));
            EXPECT_EQ(agent->velocity().Length(), 0) << "stands once the target stands";
            // At worst settled at the end of a queue of the others.
            EXPECT_LT(FlatDistance(Pos(*agent), c.targetTo), kStop + 2 * agent->radius * 4) << "came close";
        }
        EXPECT_LE(nearest, kStop + 0.01f);
        EXPECT_GE(nearest, kStop - 0.25f) << "stops where the stopping distance begins";
        for (NavMeshAgent* agent : chasers) world.Destroy(agent->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace dh::testing
