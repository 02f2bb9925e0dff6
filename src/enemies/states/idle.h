#pragma once
// The enemy stands still for a random while (idleTime, which keeps falling below 0 while the
// enemy waits for the attack token), its sword's volume off and its agent switched off.

#include "enemies/i_state.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Animator;
class Enemy;
class NavMeshAgent;

class Idle : public IState {
  public:
    Idle(Enemy& enemy, Ref<NavMeshAgent> agent, ObjectRef target, Ref<Animator> anim);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override {}

    ObjectRef _target;
    Vec3 wanderPos;
    float idleTime = 0;
    float wanderTime = 0;  // drawn, not acted on

  private:
    Enemy& _enemy;
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _anim;
};

}  // namespace dh
