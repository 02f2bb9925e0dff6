#pragma once
// The enemy flinches: agent off, sword volume off, the "Hit" reaction. Once its short timer has
// run out it clears the enemy's isHit, which releases the any-transition holding it here.

#include "enemies/i_state.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class Enemy;
class NavMeshAgent;
class WeaponCollisionHandler;

class Hit : public IState {
  public:
    static constexpr float kSeconds = 0.1f;

    Hit(Enemy& enemy, Ref<Animator> anim, Ref<NavMeshAgent> agent, ObjectRef target,
        Ref<WeaponCollisionHandler> wch);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;

    float hitTime = 0;

  private:
    Ref<Animator> _anim;
    Enemy& _enemy;
    Ref<NavMeshAgent> _agent;
    ObjectRef _target;
    Ref<WeaponCollisionHandler> _wch;
};

}  // namespace dh
