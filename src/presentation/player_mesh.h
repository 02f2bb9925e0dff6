#pragma once
// Marks a display character of the menu's shop. Its weapon holder's direct children are the weapon
// models in weapon-index order, so the shop can put the chosen weapon in the character's hand.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class PlayerMesh : public Component {
  public:
    ObjectRef weaponsParent;

    // Hides every weapon model, then shows model `index` (none when no such child exists).
    void ShowOnlyWeapon(int index) const;
};

}  // namespace dh
