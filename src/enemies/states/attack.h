#pragma once
// The enemy holds the attack token: it shows its warning sign, stands (agent off, root motion on
// for the lunges), keeps its sword live, and after a 1 s warning asks the animation for a combo of
// 1 to 3 strikes, once per visit. It lasts attackCount × 1.5 + 1 s, and schedules the slow motion
// 1 s after entry and the return to normal 1.4 s after.

#include <cstdint>

#include "enemies/i_state.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class Enemy;
class NavMeshAgent;
class Weapon;

class Attack : public IState {
  public:
    static constexpr float kWarningSeconds = 1.0f;
    static constexpr float kSecondsPerStrike = 1.5f;
    static constexpr float kExtraSeconds = 1.0f;
    static constexpr float kSlowDownAfter = 1.0f;
    static constexpr float kSpeedUpAfter = 1.4f;

    Attack(Enemy& enemy, Ref<NavMeshAgent> agent, Ref<Weapon> weapon, Ref<Animator> anim);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;

    float attackTime = 0;
    float attackWarningDelay = 0;
    int32_t attackCount = 0;
    bool didAttack = false;

  private:
    Enemy& _enemy;
    Ref<Weapon> _weapon;
    Ref<Animator> _anim;
    Ref<NavMeshAgent> _agent;
};

}  // namespace dh
