/*
 * Runs one attack from warning to combo. OnEnter draws the number of strikes and sets both timers,
 * Tick counts them down and passes the number to the animator, and OnExit gives movement back to
 * the agent. The state does not end itself: the enemy's transitions do. EnemyManager::FindAttacker
 * reads isAttacking, so it must be cleared on exit or the token would stay taken.
 */
#include "enemies/states/attack.h"

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/weapon.h"

namespace dh {

namespace {
constexpr int32_t kMaxStrikes = 3;

void ShowSign(const Enemy& enemy, bool shown) {
    if (SceneObject* sign = enemy.attackWarnSign.Get()) sign->SetActive(shown);
}
}  // namespace

Attack::Attack(Enemy& enemy, Ref<NavMeshAgent> agent, Ref<Weapon> weapon, Ref<Animator> anim)
    : _enemy(enemy), _weapon(weapon), _anim(anim), _agent(agent) {}

void Attack::OnEnter() {
    didAttack = false;
    ShowSign(_enemy, true);
    if (Animator* anim = _anim.Get()) anim->SetApplyRootMotion(true);
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    // The upper bound is exclusive, hence the + 1 that lets 3 be drawn.
    attackCount = _enemy.world().random().Range(1, kMaxStrikes + 1);
    _enemy.isAttacking = true;
    attackWarningDelay = kWarningSeconds;
    // Two strikes give 2 × 1.5 + 1 = 4 s.
    attackTime = static_cast<float>(attackCount) * kSecondsPerStrike + kExtraSeconds;
    _enemy.Invoke("DecreaseTimeScale", kSlowDownAfter);
    _enemy.Invoke("IncreaseTimeScale", kSpeedUpAfter);
}

void Attack::Tick() {
    const float dt = _enemy.world().time().deltaTime();
    attackTime -= dt;
    // Live for one cool-down at a time: calls while it is live are ignored.
    if (Weapon* sword = _weapon.Get()) sword->Attack(Possesion::Enemy);
    // The tick that uses up the delay does not strike; the next one does. didAttack keeps later
    // ticks from writing the number again after the combo reset has put it back to 0.
    if (attackWarningDelay > 0) {
        attackWarningDelay -= dt;
    } else if (!didAttack) {
        didAttack = true;
        if (Animator* anim = _anim.Get()) anim->SetInteger("Attack", attackCount);
    }
}

void Attack::OnExit() {
    ShowSign(_enemy, false);
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(true);
    _enemy.isAttacking = false;
    if (Weapon* sword = _weapon.Get()) sword->DisableCollider();
}

}  // namespace dh
