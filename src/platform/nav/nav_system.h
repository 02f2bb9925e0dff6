#pragma once
// Navigation for one world: the arena being fought in and every NavMeshAgent on it. After the
// frame step it moves all agents by the frame's game time (nothing moves while time is paused), in
// the order the agents were created, so runs repeat exactly.
//
// Paths are planned when a destination changes (or an agent lost sight of its next corner). A
// destination that moved only a little keeps the way and moves its end, while the last leg stays
// clear; agents planning for the same goal share the graph's routes to it, so a crowd re-targeting
// a moving player every frame costs a few sight tests each. No step allocates once the agents'
// buffers have grown.

#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/math/vec.h"
#include "platform/nav/internal/crowd.h"
#include "platform/nav/internal/visibility_graph.h"
#include "platform/nav/nav_area.h"

namespace dh {

class NavMeshAgent;
class World;

class NavSystem final : public WorldSystem {
  public:
    // The world's navigation, added on first use.
    static NavSystem& Of(World& world);

    // The arena agents walk on from now on (one per battle). Paths are planned anew.
    void SetArea(NavArea area);
    // Back to an unbounded flat floor: agents keep their own height.
    void ClearArea();
    bool hasArea() const { return hasArea_; }
    const NavArea& area() const { return area_; }

    // The nearest point to `point` where an agent of `radius` can stand (y: the floor's height, or
    // the point's own without an arena).
    Vec3 NearestStandingPoint(Vec3 point, float radius) const;

    void AfterUpdate(World& world) override;
    // One navigation step of `deltaTime` game seconds; AfterUpdate calls it with the frame's time.
    void Step(float deltaTime);

    // Agents registered and not destroyed.
    size_t agentCount() const;

  private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent);

    nav::VisibilityGraph& GraphFor(float radius);
    // The nearest clear point to a destination, remembered for the next agents going there.
    Vec2 ClearGoal(Vec3 destination, float radius);
    void Replan(NavMeshAgent& agent, float radius);
    // A new destination near the old one: the same way with its end moved, when the end's last
    // leg stays clear. False when a plan is needed. `endInSight` tells whether that leg starts
    // where the agent stands.
    bool FollowMovedGoal(NavMeshAgent& agent, float radius, bool& endInSight);
    // Path following: what the agent wants this step.
    void Aim(NavMeshAgent& agent, nav::CrowdMember& member, float deltaTime);
    // Speeds up or brakes towards what it wants and moves, held clear of the area's shapes.
    void Move(NavMeshAgent& agent, nav::CrowdMember& member, float deltaTime);
    void Finish(NavMeshAgent& agent, const nav::CrowdMember& member, float deltaTime);

    NavArea area_;
    bool hasArea_ = false;
    std::vector<std::unique_ptr<nav::VisibilityGraph>> graphs_;  // one per agent radius in use
    std::vector<Ref<NavMeshAgent>> agents_;                      // creation order
    std::vector<NavMeshAgent*> stepped_;                         // this step's members, same order
    nav::Crowd crowd_;
    struct ClearGoalEntry {
        Vec3 destination;
        float radius = -1;
        Vec2 clear;
    };
    ClearGoalEntry clearGoals_[4];
    size_t nextClearGoal_ = 0;
};

}  // namespace dh
