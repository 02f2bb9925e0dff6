#pragma once
// A sideways dodge for about a second. Wired into the machine but never entered: the transition
// into it never holds.

#include "enemies/i_state.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class NavMeshAgent;
class World;

class Strafe : public IState {
  public:
    // `world` gives the clock and the random source.
    Strafe(Ref<NavMeshAgent> agent, Ref<Animator> anim, World& world);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;

    float strafeTime = 0;

  private:
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _anim;
    World& world_;
};

}  // namespace dh
