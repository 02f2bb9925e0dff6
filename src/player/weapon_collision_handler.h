#pragma once
// The target of the attack animations' "EnableCollider" and "DisableCollider" events: it sits on
// the character's root (beside the animator) and switches the character's sword, which sits
// further down the tree.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Player;
class Weapon;

class WeaponCollisionHandler : public Component {
  public:
    Ref<Weapon> weapon;

    // Takes the owner's active sword: the Player's (whose start chose it, so it must come first on
    // the object) or the Enemy's.
    void Start() override;
    const OperationTable* Operations() const override;

    // On a defending player the sword stays off: the player's frame turns it off only after the
    // next physics step, which would otherwise see a blade swung from behind the shield.
    void EnableCollider();
    void DisableCollider();

  private:
    Ref<Player> player_;
};

}  // namespace dh
