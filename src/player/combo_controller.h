#pragma once
// The player's three-step sword combo. A tap starts step 1 or books the next step; near the end of
// each step the animation calls CheckCombo, which advances to a booked and paid step or ends the
// combo. The animator plays the step its integer "Attack" names (0: none); the states are
// "Attack1" to "Attack3" on layer 0.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;
class Player;

class ComboController : public Component {
  public:
    Ref<Animator> anim;  // given by the template
    Ref<Player> player;  // found at start
    std::int32_t clicksCount = 0;
    bool canClick = false;

    void Start() override;
    const OperationTable* Operations() const override;

    // Listener of the attack button (after Player::Attack).
    void StartCombo();
    // Animation event near the end of each step.
    void CheckCombo();
    // Ends the combo at once (a hit on the player); canClick is left as it is.
    void ResetCombo();

  private:
    void EndCombo();
    bool CanPay() const;
};

}  // namespace dh
