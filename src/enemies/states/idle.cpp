/*
 * Draws a random waiting time on entry and counts it down by world time. OnExit does nothing, so a
 * following state that needs the agent must enable it itself.
 */
#include "enemies/states/idle.h"

#include "enemies/enemy.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/weapon.h"

namespace dh {

namespace {
constexpr float kMinIdle = 0.75f, kMaxIdle = 2.8f;
}

Idle::Idle(Enemy& enemy, Ref<NavMeshAgent> agent, ObjectRef target, Ref<Animator> anim)
    : _target(target), _enemy(enemy), _agent(agent), _anim(anim) {}

void Idle::OnEnter() {
    if (Weapon* sword = _enemy.weapon.Get()) sword->DisableCollider();
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    wanderPos = Vec3{};
    Random& random = _enemy.world().random();
    idleTime = random.Range(kMinIdle, kMaxIdle);
    // Needs idleTime drawn first: 2.0 s of idling gives a value from 0 to 1.0 s.
    wanderTime = random.Range(0.0f, idleTime * 0.5f);
}

void Idle::Tick() {
    idleTime -= _enemy.world().time().deltaTime();
}

}  // namespace dh
