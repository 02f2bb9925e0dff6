#pragma once
// A sword of either side. It lands a blow when its trigger volume meets the other side's character
// while the sword is live; it goes live for weaponCooldownTime after each attack. The owner's
// animation switches the volume (through WeaponCollisionHandler), so a blow needs both.

#include "economy/weapon_data.h"
#include "platform/core/component.h"
#include "platform/core/ids.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "player/possesion.h"

namespace dh {

class CapsuleCollider;

class Weapon : public Component {
  public:
    Possesion possesion = Possesion::Player;
    WeaponData weaponData;         // player swords only: copied into the two values below at start
    Ref<CapsuleCollider> col;      // the sword's trigger volume; found at start when unset
    float damageAmount = 0;        // health taken per blow
    float weaponCooldownTime = 0;  // seconds the sword stays live after an attack
    bool isAttacking = false;      // the sword is live

    void Start() override;
    void OnTriggerEnter(SceneObject& other) override;
    const OperationTable* Operations() const override;

    // Makes the sword live for its cool-down; ignored while it is live. The side does not change
    // what happens (both sides call it the same way).
    void Attack(Possesion side);
    void EnableCollider();
    void DisableCollider();

  private:
    Routine CoolDown();
    void FindCollider();

    // A character carries more than one volume the sword can enter at once (its hit volume and its
    // movement capsule); the blow lands once for that entry, not once per volume.
    ObjectId lastStruck_{};
    std::int64_t lastStruckFrame_ = -1;
};

}  // namespace dh
