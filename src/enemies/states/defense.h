#pragma once
// The enemy raises its shield for 0.3 s: its body volume off and the shield's on, so the player's
// sword and foot meet the shield instead.

#include "enemies/i_state.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class BoxCollider;
class CapsuleCollider;
class Time;
class WeaponCollisionHandler;

class Defense : public IState {
  public:
    static constexpr float kSeconds = 0.3f;

    // `time` is the world's clock the timer runs on.
    Defense(Ref<CapsuleCollider> colCharacter, Ref<BoxCollider> colShiled, Ref<Animator> anim,
            Ref<WeaponCollisionHandler> wch, const Time& time);

    void Tick() override;
    void OnEnter() override;
    void OnExit() override;

    float defenseTime = 0;

  private:
    Ref<CapsuleCollider> _colCharacter;
    Ref<BoxCollider> _colShield;
    Ref<Animator> _anim;
    Ref<WeaponCollisionHandler> _wch;
    const Time& time_;
};

}  // namespace dh
