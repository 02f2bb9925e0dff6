#pragma once
// A character that walks the active arena by itself. Given a destination it follows a path around
// walls and obstacles, turns aside from other agents and never overlaps them (beyond a hair),
// stays inside the floor outline, slows to a stop within its stopping distance and moves its
// object there, held at the floor's height. NavSystem steps every agent after the frame step.
//
// Switched off (the component's enabled flag) it does nothing and holds its place against the
// others; switched on again it starts from wherever its object is by then.

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/nav/internal/agent_path.h"

namespace dh {

class NavSystem;

class NavMeshAgent final : public Component {
  public:
    // Tuning, read at every step.
    bool isStopped = false;         // halts (braking at `acceleration`) and keeps the path
    float speed = 3.5f;             // top speed, m/s
    float angularSpeed = 120.0f;    // turning towards the movement, degrees/s
    float acceleration = 8.0f;      // speeding up and braking, m/s²
    float stoppingDistance = 0.0f;  // stands still once this close to the end of its path
    float radius = 0.5f;            // footprint against obstacles and other agents
    bool updateRotation = true;     // turns its object towards where it moves

    void Awake() override;

    // Heads for `point`; the path is planned at the next navigation step (only when the point
    // changes). A point inside an obstacle, off the floor or walled off leads as close as the floor
    // allows. Returns false, changing nothing, for a point that is not finite.
    bool SetDestination(Vec3 point);
    // The point last given to SetDestination.
    Vec3 destination() const { return destination_; }
    // Forgets the destination; the agent brakes to a stop.
    void ResetPath();
    // Puts the object at `position` at once (at the floor's height while an arena is active),
    // standing still and without a destination.
    void Warp(Vec3 position);

    // Metres per second on the floor (y = 0); zero while switched off.
    Vec3 velocity() const { return {velocity_.x, 0, velocity_.y}; }
    // Along the path from where the agent stands to its end; the straight distance to the
    // destination while the path is still to be planned; 0 without a destination.
    float remainingDistance() const;
    // Has a destination: a planned path, or one to be planned at the next step.
    bool hasPath() const { return hasDestination_; }
    bool pathPending() const { return hasDestination_ && replan_; }
    // Where the path ends: the destination, or the nearest point to it the agent can get to.
    // The destination itself while the path is still to be planned.
    Vec3 pathEnd() const;

  private:
    friend class NavSystem;

    Vec3 destination_{};
    bool hasDestination_ = false;
    bool replan_ = false;
    nav::AgentPath path_;
    float plannedRadius_ = 0;
    Vec3 plannedGoal_{};    // the destination of the last full plan
    float replanWait_ = 0;  // game seconds until a lost path may be planned again

    bool stepping_ = false;  // was stepped in the previous navigation step
    bool arrived_ = false;
    Vec2 position_{};  // on the floor plane, as of the last step
    float height_ = 0;
    Vec2 velocity_{};
};

}  // namespace dh
