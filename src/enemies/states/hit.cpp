/*
 * Entry stops the agent and sword and starts a countdown, ticks run it down and then drop isHit,
 * and exit restores the agent without touching the sword volume.
 */
#include "enemies/states/hit.h"

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/weapon_collision_handler.h"

namespace dh {

Hit::Hit(Enemy& enemy, Ref<Animator> anim, Ref<NavMeshAgent> agent, ObjectRef target,
         Ref<WeaponCollisionHandler> wch)
    : _anim(anim), _enemy(enemy), _agent(agent), _target(target), _wch(wch) {}

void Hit::OnEnter() {
    _enemy.CheckForWalls();
    if (WeaponCollisionHandler* wch = _wch.Get()) wch->DisableCollider();
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    if (Animator* anim = _anim.Get()) anim->SetTrigger("Hit");
    hitTime = kSeconds;
}

void Hit::Tick() {
    // The tick that uses up the timer does not clear the flag: at 0.04 s a frame, 0.1 falls to
    // 0.06, 0.02, -0.02, and the fourth tick clears it.
    if (hitTime > 0)
        hitTime -= _enemy.world().time().deltaTime();
    else
        _enemy.isHit = false;
}

void Hit::OnExit() {
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(true);
    // Covers an exit taken before the timer has run out.
    _enemy.isHit = false;
}

}  // namespace dh
