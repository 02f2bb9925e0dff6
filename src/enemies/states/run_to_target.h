#pragma once
// The enemy runs to its own place on a half circle around the player: the roster's enemies spread
// from θ = π (index 0) down to θ = π / n (index n − 1) on the player's +z side, each at a radius of
// its own. The places move with the player and shift when the roster shrinks.

#include <cstdint>

#include "enemies/i_state.h"
#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Enemy;
class NavMeshAgent;
class Player;

class RunToTarget : public IState {
  public:
    static constexpr float kAlertRadius = 15;

    RunToTarget(Enemy& enemy, Ref<NavMeshAgent> agent, ObjectRef target, Ref<Player> player,
                Ref<Animator> anim);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;

    // The place of roster entry `index` of `count` around `center`, `radius` away.
    static Vec3 PlaceAround(Vec3 center, float radius, int32_t index, int32_t count);

    float radiusAroundTarget = 0;
    float alertRadius = 0;
    int32_t enemyPosIndex = 0;  // the player's slot cleared on exit

  private:
    // The direction from the centre to a roster entry's place, for the index and count it is of.
    struct Heading {
        int32_t index = -1, count = -1;  // as asked, before an empty roster is made one of one
        float cos = 0, sin = 0;
    };
    static Heading HeadingOf(int32_t index, int32_t count);
    static Vec3 PlaceAround(Vec3 center, float radius, const Heading& heading);

    Heading heading_;
    Animator::ParameterKey moveSpeed_{"MoveSpeed"};  // set every frame
    Enemy& _enemy;
    Ref<NavMeshAgent> _agent;
    ObjectRef _target;
    Ref<Player> _player;
    Ref<Animator> _anim;
};

}  // namespace dh
