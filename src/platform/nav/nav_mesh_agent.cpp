/*
 * Keeps the agent's requests and answers questions about its way. Calls here only record a goal or
 * reset state; planning and walking happen in NavSystem's step, which picks up replan_. Until
 * then, answers come from the raw destination.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_system.h"

namespace dh {

void NavMeshAgent::Awake() {
    NavSystem::Of(world()).Register(*this);
}

bool NavMeshAgent::SetDestination(Vec3 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return false;
    // Repeating the current goal keeps the path and arrival state, so calling this every frame
    // with the same point costs no plan.
    if (hasDestination_ && point == destination_) return true;
    destination_ = point;
    hasDestination_ = true;
    replan_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    replan_ = false;
    arrived_ = false;
    path_.Clear();
}

void NavMeshAgent::Warp(Vec3 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    NavSystem* system = world().GetSystem<NavSystem>();
    if (system && system->hasArea()) position.y = system->area().floorY();
    transform().SetPosition(position);
    position_ = nav::ToPlane(position);
    height_ = position.y;
    velocity_ = {};
    ResetPath();
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0;
    // While replan_ is set, path_ may still lead to the previous destination, so it is not
    // measured.
    if (replan_ || path_.empty())
        return nav::Distance(nav::ToPlane(transform().position()), nav::ToPlane(destination_));
    return path_.Remaining(position_);
}

Vec3 NavMeshAgent::pathEnd() const {
    if (!hasDestination_ || replan_ || path_.empty()) return destination_;
    Vec2 end = path_.End();
    return {end.x, height_, end.y};
}

}  // namespace dh
