/*
 * Plays a dodge for a random 0.8 to 1.1 seconds of world time while the agent is off. Leaving
 * resets the animator's integer and hands the agent back.
 */
#include "enemies/states/strafe.h"

#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"

namespace dh {

namespace {
constexpr float kMinSeconds = 0.8f, kMaxSeconds = 1.1f;
}

Strafe::Strafe(Ref<NavMeshAgent> agent, Ref<Animator> anim, World& world)
    : _agent(agent), _anim(anim), world_(world) {}

void Strafe::OnEnter() {
    if (Animator* anim = _anim.Get()) anim->SetInteger("Dodge", 1);
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    strafeTime = world_.random().Range(kMinSeconds, kMaxSeconds);
}

void Strafe::Tick() {
    // Rests at or just below 0 once run out, until the next OnEnter.
    if (strafeTime > 0) strafeTime -= world_.time().deltaTime();
}

void Strafe::OnExit() {
    if (Animator* anim = _anim.Get()) anim->SetInteger("Dodge", 0);
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(true);
}

}  // namespace dh
