/*
 * Counts attack taps and turns them into animator steps, each paid from the player's stamina.
 * StartCombo pays for step 1 on the tap itself, while CheckCombo pays for steps 2 and 3 when their
 * turn comes. With enough stamina, a starting tap and two more during step 1 make clicksCount 3,
 * so the next two checks set "Attack" to 2 and then 3.
 */
#include "player/combo_controller.h"

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "player/player.h"

namespace dh {

void ComboController::Start() {
    player = gameObject().GetComponent<Player>();
    clicksCount = 0;
    canClick = true;
}

const OperationTable* ComboController::Operations() const {
    static const OperationTable table{{"CheckCombo", Op<&ComboController::CheckCombo>}};
    return &table;
}

bool ComboController::CanPay() const {
    const Player* p = player.Get();
    return p && p->currentStamina >= p->staminaCost;
}

void ComboController::StartCombo() {
    if (!CanPay()) return;
    // A closed window books nothing, except from zero: ResetCombo can clear the count while
    // canClick is still false, and the next tap must be able to start again.
    if (canClick)
        ++clicksCount;
    else if (clicksCount == 0)
        clicksCount = 1;
    if (clicksCount == 1) {
        if (Animator* a = anim.Get()) a->SetInteger("Attack", 1);
        // CanPay has just returned true, so player is known to be set here.
        player->ConsumeStamina();
    }
}

void ComboController::CheckCombo() {
    // Booking closes first and reopens only if a step advances or the combo ends.
    canClick = false;
    Animator* a = anim.Get();
    if (!a) return;
    // A booked step that cannot be paid falls through: "Attack" keeps its value and the state
    // callbacks end the combo.
    if (a->IsInState(0, "Attack1")) {
        if (clicksCount == 1) {
            EndCombo();
        } else if (clicksCount >= 2 && CanPay()) {
            a->SetInteger("Attack", 2);
            player->ConsumeStamina();
            canClick = true;
        }
    } else if (a->IsInState(0, "Attack2")) {
        if (clicksCount == 2) {
            EndCombo();
        } else if (clicksCount >= 3 && CanPay()) {
            a->SetInteger("Attack", 3);
            player->ConsumeStamina();
            canClick = true;
        }
    } else if (a->IsInState(0, "Attack3")) {
        EndCombo();
    }
}

void ComboController::EndCombo() {
    if (Animator* a = anim.Get()) a->SetInteger("Attack", 0);
    canClick = true;
    clicksCount = 0;
}

void ComboController::ResetCombo() {
    clicksCount = 0;
    if (Animator* a = anim.Get()) a->SetInteger("Attack", 0);
}

}  // namespace dh
