#include "enemies/states/run_to_target.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "player/player.h"

namespace dh {

namespace {
constexpr float kMinRadius = 1.5f, kMaxRadius = 2.5f;
// The agent stops up to its stopping distance short of its place, and the attack reach is that
// distance plus Enemy::kAttackReach: a place farther out than the reach would leave the enemy
// standing out of range for good while the player stands still. The radius is drawn evenly over
// the part of the range that lies inside the reach, so the places keep their spread.
constexpr float kMaxReachableRadius = Enemy::kAttackReach - 0.1f;
constexpr float kTopRadius = std::min(kMaxRadius, kMaxReachableRadius);
}  // namespace

RunToTarget::RunToTarget(Enemy& enemy, Ref<NavMeshAgent> agent, ObjectRef target, Ref<Player> player,
                         Ref<Animator> anim)
    : _enemy(enemy), _agent(agent), _target(target), _player(player), _anim(anim) {}

void RunToTarget::OnEnter() {
    if (Animator* anim = _anim.Get()) anim->SetApplyRootMotion(true);
    if (NavMeshAgent* agent = _agent.Get()) {
        agent->SetEnabled(true);
        agent->isStopped = false;
    }
    if (Animator* anim = _anim.Get()) anim->SetBool("Move", true);
    radiusAroundTarget = _enemy.world().random().Range(kMinRadius, kTopRadius);
    alertRadius = kAlertRadius;
}

RunToTarget::Heading RunToTarget::HeadingOf(int32_t index, int32_t count) {
    const int32_t askedIndex = index, askedCount = count;
    // An enemy outside the roster (none listed) takes the first place rather than dividing by 0.
    if (count <= 0) {
        count = 1;
        index = 0;
    }
    const float theta =
        static_cast<float>(count - index) * std::numbers::pi_v<float> / static_cast<float>(count);
    return {askedIndex, askedCount, std::cos(theta), std::sin(theta)};
}

Vec3 RunToTarget::PlaceAround(Vec3 center, float radius, const Heading& heading) {
    return {center.x + radius * heading.cos, center.y, center.z + radius * heading.sin};
}

Vec3 RunToTarget::PlaceAround(Vec3 center, float radius, int32_t index, int32_t count) {
    return PlaceAround(center, radius, HeadingOf(index, count));
}

void RunToTarget::Tick() {
    NavMeshAgent* agent = _agent.Get();
    const SceneObject* target = _target.Get();
    if (!agent || !target) return;
    const float dt = std::clamp(_enemy.world().time().deltaTime(), 0.0f, 1.0f);
    const Vec3 goal = target->transform().position();
    Animator* anim = _anim.Get();
    // Eased from the constant, not from the current speed: just under runSpeed when close, just
    // over walkSpeed when far.
    if (Distance(agent->transform().position(), goal) < alertRadius) {
        agent->speed = _enemy.runSpeed + (_enemy.walkSpeed - _enemy.runSpeed) * dt;
        if (anim) anim->SetFloat(moveSpeed_, 0);
    } else {
        agent->speed = _enemy.walkSpeed + (_enemy.runSpeed - _enemy.walkSpeed) * dt;
        if (anim) anim->SetFloat(moveSpeed_, 1);
    }
    const EnemyManager* roster = EnemyManager::Instance(_enemy.world());
    const int32_t count = roster ? static_cast<int32_t>(roster->enemies.size()) : 0;
    // The angle of the place changes only with the roster, not with the player's moves.
    if (heading_.index != _enemy.enemyIndex || heading_.count != count)
        heading_ = HeadingOf(_enemy.enemyIndex, count);
    agent->SetDestination(PlaceAround(goal, radiusAroundTarget, heading_));
}

void RunToTarget::OnExit() {
    if (Animator* anim = _anim.Get()) anim->SetBool("Move", false);
    if (Player* player = _player.Get())
        if (enemyPosIndex >= 0 && static_cast<size_t>(enemyPosIndex) < player->enemyPositions.size())
            player->enemyPositions[static_cast<size_t>(enemyPosIndex)].isOccupied = false;
}

}  // namespace dh
