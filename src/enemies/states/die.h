#pragma once
// The enemy falls: the "Death" reaction, the Enemy component disabled (so its machine is never
// ticked again), body and shield volumes off, the bar and label hidden, and a brief slow motion.
// The body stays in the scene.

#include "enemies/i_state.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class BoxCollider;
class CapsuleCollider;
class Enemy;
class ProgressBar;
class TextLabel;

class Die : public IState {
  public:
    static constexpr float kSlowDownAfter = 0.2f;
    static constexpr float kSpeedUpAfter = 1.0f;

    Die(Enemy& enemy, Ref<Animator> anim, Ref<CapsuleCollider> colCharacter, Ref<BoxCollider> colShield,
        Ref<ProgressBar> healthBar, Ref<ProgressBar> staminaBar, Ref<TextLabel> stateText);

    void Tick() override {}
    void OnEnter() override;
    void OnExit() override {}

  private:
    Enemy& _enemy;
    Ref<Animator> _anim;
    Ref<CapsuleCollider> _colCharacter;
    Ref<BoxCollider> _colShield;
    Ref<ProgressBar> _healthBar;
    Ref<ProgressBar> _staminaBar;  // left showing
    Ref<TextLabel> _stateText;
};

}  // namespace dh
