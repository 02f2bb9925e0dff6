#pragma once
// The target of the attack animations' "EnableCollider" and "DisableCollider" events: it sits on
// the character's root (beside the animator) and switches the character's sword, which sits
// further down the tree.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Weapon;

class WeaponCollisionHandler : public Component {
  public:
    Ref<Weapon> weapon;

    // Takes the owner's active sword: the Player's (whose start chose it, so it must come first on
    // the object) or the Enemy's.
    void Start() override;
    const OperationTable* Operations() const override;

    void EnableCollider();
    void DisableCollider();
};

}  // namespace dh
