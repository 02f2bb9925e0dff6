/*
 * Resets the combo from the animator's side: both handlers set the integer "Attack" to 0 and clear
 * the controller's clicksCount, one after a timeout and the other on entry.
 * AttachComboStateCallbacks wraps them in lambdas that share ownership, so the handlers live as
 * long as the registered callbacks. canClick is not touched on either path.
 */
#include "player/combo_state_callbacks.h"

#include <memory>

#include "platform/core/world.h"
#include "player/combo_controller.h"

namespace dh {

namespace {
// Searches the scene only while the reference is empty, so later entries reuse the controller.
// With none found, the handlers still reset the animator.
void Bind(Ref<ComboController>& controller, const Animator& anim) {
    if (!controller) controller = anim.world().FindObjectOfType<ComboController>();
}
}  // namespace

void ResetCombo::OnStateEnter(const Animator::StateContext& state) {
    time = 0;
    Bind(comboController, state.animator);
}

void ResetCombo::OnStateUpdate(const Animator::StateContext& state) {
    time += state.deltaTime;
    // For a state 1.2 s long the reset starts at 1.7 s, and it repeats each update until the state
    // is left.
    if (time < state.length + kGraceSeconds) return;
    state.animator.SetInteger("Attack", 0);
    if (ComboController* combo = comboController.Get()) combo->clicksCount = 0;
}

void ResetVars::OnStateEnter(const Animator::StateContext& state) {
    Bind(comboController, state.animator);
    state.animator.SetInteger("Attack", 0);
    if (ComboController* combo = comboController.Get()) combo->clicksCount = 0;
}

void AttachComboStateCallbacks(Animator& anim, const Component* owner) {
    // Shared by the handlers; one state of a layer runs at a time, and each entry restarts `time`.
    auto resetCombo = std::make_shared<ResetCombo>();
    auto resetVars = std::make_shared<ResetVars>();
    anim.AddStateCallback(
        "ResetCombo",
        {.enter = [resetCombo](const Animator::StateContext& s) { resetCombo->OnStateEnter(s); },
         .update = [resetCombo](const Animator::StateContext& s) { resetCombo->OnStateUpdate(s); }},
        owner);
    anim.AddStateCallback(
        "ResetVars", {.enter = [resetVars](const Animator::StateContext& s) { resetVars->OnStateEnter(s); }},
        owner);
}

}  // namespace dh
