#pragma once
// The two state callbacks that end a combo even when no CheckCombo ends it. The animation data
// names them on states: "ResetCombo" ends a combo once its state has played for its length plus
// half a second, "ResetVars" ends it as soon as its state is entered. Each binds the scene's
// ComboController on first use.

#include "platform/anim/animator.h"
#include "platform/core/ref.h"

namespace dh {

class Component;
class ComboController;

class ResetCombo {
  public:
    static constexpr float kGraceSeconds = 0.5f;

    Ref<ComboController> comboController;
    float time = 0;  // seconds spent in the state since it was entered

    void OnStateEnter(const Animator::StateContext& state);
    void OnStateUpdate(const Animator::StateContext& state);
};

class ResetVars {
  public:
    Ref<ComboController> comboController;

    void OnStateEnter(const Animator::StateContext& state);
};

// Registers both callbacks with `anim` under their graph names; they are skipped once `owner`
// (when given) is destroyed.
void AttachComboStateCallbacks(Animator& anim, const Component* owner = nullptr);

}  // namespace dh
