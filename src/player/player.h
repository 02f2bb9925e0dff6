#pragma once
// The character the user controls in a battle. Every frame it turns towards the nearest living
// enemy, reads the joystick and walks relative to the camera, restores stamina and switches
// between attacking and defending. Enemy swords call TakeDamage; the first hit that leaves no
// health ends the battle and stops the character.
//
// Locks: isAttacking holds for attackTime after an attack fires, isHit for 1 s after each hit;
// while either holds the character does not walk and only the turn towards the target sets its
// facing.
//
// Walls and obstacles stop the walk (the movement capsule slides along them); the arena's walkable
// area is the last word: a walk that still ends off it (squeezed between an enemy and a wall) is
// set back onto it.

#include <vector>

#include "economy/character_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vec.h"
#include "player/enemy_positions.h"

namespace dh {

class Animator;
class CapsuleCollider;
class CharacterController;
class ComboController;
class Enemy;
class ProgressBar;
class Shield;
class Weapon;

class Player : public Component {
  public:
    static constexpr float kHitLockSeconds = 1;
    static constexpr float kStaminaPerSecond = 2;
    static constexpr float kWalkEase = 0.75f;  // fraction of the gap to walkSpeed closed per second

    std::vector<EnemyPositions> enemyPositions;  // places for approaching enemies
    ObjectRef cam;                               // turns with the camera: its yaw orients the joystick
    ObjectRef weaponsParent;                     // its children are the weapons, in weapon-index order
    Ref<Weapon> weapon;                          // the active weapon, chosen at start from "PlayerWeapon"
    Ref<Shield> shield;
    Ref<ComboController> comboController;
    Ref<Animator> anim;
    Ref<CharacterController> characterController;
    Ref<CapsuleCollider> playerCol;  // the hit volume enemy swords look for
    ObjectRef target;                // nearest living enemy of this frame, or none
    Ref<ProgressBar> healthBar;
    Ref<ProgressBar> staminaBar;
    Vec3 moveDirection;  // displacement of the current frame
    CharacterData characterData;
    float maxHealth = 0;
    float maxStamina = 0;
    float staminaCost = 0;
    float walkSpeed = 0;
    float rotateSpeed = 0;
    float currentStamina = 0;
    float attackTime = 1;
    float currentHealth = 0;
    float moveSpeed = 0;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool attack = false;  // an attack tap waiting for stamina to fire
    bool defend = false;  // written by the defence control
    bool isAttacking = false;
    bool isHit = false;

    void Start() override;
    void Update() override;

    // Listener of the attack button.
    void Attack();
    // Listener of the kick button: costs nothing and is not held back by the locks.
    void Kick();
    void TakeDamage(float amount);
    // Pays one attack step; the combo checks the balance before calling.
    void ConsumeStamina();
    // The transform of the nearest enemy (squared 3-D distance; the earlier one on a tie), or none.
    ObjectRef FindNearestTarget(const std::vector<Ref<Enemy>>& enemies) const;
    // On OnLevelLoad: full health and stamina (the bars are not redrawn).
    void Initialize();

    // True from the fatal hit on.
    bool isDead() const { return dead_; }

  private:
    void KeepOnWalkableArea();
    void LookTowardsTarget();
    void MyInput();
    void RestoreStamina();
    void MovePlayer();
    void SelectWeapon();
    Routine AttackLock();
    Routine HitLock();

    bool dead_ = false;
};

}  // namespace dh
