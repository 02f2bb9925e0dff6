/*
 * Runs the player's battle loop on state that button listeners and blades change between frames.
 * Start must resolve the components and pick a weapon first; each Update then finds the target,
 * handles input and perhaps walks. An attack tap only sets a flag, which MyInput turns into a
 * swing once stamina suffices, while the combo listener on the same button handles the steps and
 * their payment. Damage arrives through TakeDamage, which interrupts the combo and, on the fatal
 * hit, announces the loss and disables the component.
 */
#include "player/player.h"

#include <limits>
#include <string>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/nav_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/prefs/key_value_store.h"
#include "platform/ui/button.h"
#include "player/combo_controller.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "presentation/game_settings.h"
#include "presentation/game_ui_manager.h"
#include "presentation/progress_bar.h"
#include "presentation/sound_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh {

namespace {
constexpr const char* kPlayerWeaponKey = "PlayerWeapon";
}  // namespace

void Player::Start() {
    SceneObject& self = gameObject();
    characterController = self.GetComponentInChildren<CharacterController>();
    playerCol = self.GetComponentInChildren<CapsuleCollider>();
    comboController = self.GetComponent<ComboController>();
    anim = self.GetComponent<Animator>();
    // A template cannot point at the scene's camera; the main camera is the one that follows.
    if (!cam)
        if (Camera* main = Camera::main(world())) cam = ObjectRef(&main->gameObject());

    // The maxima come first because the current values below, and later Initialize, are copied
    // from them.
    maxHealth = characterData.health;
    maxStamina = characterData.stamina;

    GameUIManager* ui = GameUIManager::Instance(world());
    if (ui) {
        // Without a UI the bars stay unset and no buttons are connected; the code that redraws a
        // bar checks for that.
        healthBar = ui->healthBar;
        staminaBar = ui->staminaBar;
    }

    moveSpeed = 0;
    if (Animator* a = anim.Get()) a->SetFloat("MoveSpeed", 0);

    SelectWeapon();

    if (EventManager* hub = EventManager::Instance(world()))
        hub->OnLevelLoad.AddListener(this, &Player::Initialize);

    currentHealth = maxHealth;
    currentStamina = maxStamina;

    if (SoundManager* sound = SoundManager::Instance(world()))
        sound->playerSource = self.GetComponent<AudioSource>();

    // A tap first books the attack here, then starts or continues the combo.
    if (ui) {
        if (Button* attackButton = ui->attackButton.Get()) {
            attackButton->onClick.AddListener(this, &Player::Attack);
            if (ComboController* combo = comboController.Get())
                attackButton->onClick.AddListener(combo, &ComboController::StartCombo);
        }
        if (Button* kickButton = ui->kickButton.Get()) kickButton->onClick.AddListener(this, &Player::Kick);
    }
}

// Every weapon but the chosen one is put away. A saved index that names no weapon (a damaged or
// hand-edited store) falls back to the first, so the character is never left unarmed.
void Player::SelectWeapon() {
    SceneObject* parent = weaponsParent.Get();
    // Past this check child 0 exists, which the fallback below relies on. With no weapons,
    // `weapon` keeps whatever it held.
    if (!parent || parent->childCount() == 0) return;
    for (SceneObject* child : parent->children()) child->SetActive(false);
    int32_t index = world().prefs().GetInt(kPlayerWeaponKey, 0);
    // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
    // weapons, 0 to 2 are accepted, while -1 and 3 both become 0.
    if (index < 0 || static_cast<size_t>(index) >= parent->childCount()) {
        world().log().Warning("Player: saved weapon " + std::to_string(index) + " is not one of the " +
                              std::to_string(parent->childCount()) + " weapons; using weapon 0");
        index = 0;
    }
    SceneObject* chosen = parent->Child(static_cast<size_t>(index));
    weapon = chosen->GetComponent<Weapon>();
    // Activation comes after the loop that hid all children, so exactly one weapon is left
    // switched on.
    chosen->SetActive(true);
}

void Player::Initialize() {
    currentHealth = maxHealth;
    currentStamina = maxStamina;
}

void Player::Update() {
    Transform& t = transform();
    Vec3 position = t.position();
    // Pulls the character back down to height 0 if a move lifted it; heights below 0 are left
    // alone.
    if (position.y > 0) t.SetPosition({position.x, 0, position.z});

    // The order matters: the target found here decides whether the walk runs, and MyInput supplies
    // this frame's axes and may set isAttacking, which holds the walk back in the same frame.
    LookTowardsTarget();
    MyInput();
    if (!isAttacking && !isHit && target) MovePlayer();
}

// Squared distances give the same order as real ones without a square root: an enemy offset by (3,
// 0, 4) scores 25 and beats one at (0, 0, 6) with 36. References to destroyed enemies are skipped,
// and an empty list gives an empty result.
ObjectRef Player::FindNearestTarget(const std::vector<Ref<Enemy>>& enemies) const {
    ObjectRef nearest;
    float best = std::numeric_limits<float>::infinity();
    const Vec3 here = transform().position();
    for (const Ref<Enemy>& ref : enemies) {
        const Enemy* enemy = ref.Get();
        if (!enemy) continue;
        const float d = (enemy->transform().position() - here).LengthSquared();
        if (d < best) {
            best = d;
            nearest = ObjectRef(&enemy->gameObject());
        }
    }
    return nearest;
}

void Player::LookTowardsTarget() {
    EnemyManager* roster = EnemyManager::Instance(world());
    target = roster ? FindNearestTarget(roster->enemies) : ObjectRef();
    SceneObject* t = target.Get();
    if (!t) return;
    Transform& self = transform();
    Vec3 direction = t->transform().position() - self.position();
    // Dropping the height difference keeps the character upright when the target stands higher or
    // lower.
    direction.y = 0;
    const Quat desired = Quat::LookRotation(direction, Vec3::Up());
    // Turns by a share of the remaining angle, so the turn slows as it closes. At rotateSpeed 8
    // and a 0.02 s frame the share is 0.16; a 0.2 s frame would give 1.6, which the clamp holds at
    // 1 to prevent overshoot.
    self.SetRotation(Slerp(self.rotation(), desired, Clamp01(world().time().deltaTime() * rotateSpeed)));
}

void Player::MyInput() {
    const InputState& input = InputSystem::Of(world()).state();
    horizontalInput = input.GetAxisRaw("Horizontal");
    verticalInput = input.GetAxisRaw("Vertical");

    // A tap made while short of stamina stays booked and fires once stamina reaches the cost.
    if (attack && currentStamina >= staminaCost) {
        // Clearing the booking makes one tap fire once. Stamina is only compared here, not
        // deducted; ConsumeStamina does that.
        attack = false;
        isAttacking = true;
        if (EventManager* hub = EventManager::Instance(world())) hub->OnPlayerAttack.Invoke();
        if (Weapon* w = weapon.Get()) w->Attack(Possesion::Player);
        // The defend switch further down writes this collider again in the same call, so a
        // defending player still ends the frame without a hit volume.
        if (CapsuleCollider* col = playerCol.Get()) col->SetEnabled(true);
        StartRoutine(AttackLock());
    }

    // Refills during attacks and defence too. At 2 per second, a step costing 2 is earned back in
    // one second.
    if (currentStamina < maxStamina) RestoreStamina();

    Animator* a = anim.Get();
    CharacterController* mover = characterController.Get();
    CapsuleCollider* col = playerCol.Get();
    // These states are written every frame from `defend`, so whoever changes the flag need not
    // touch animator or colliders. The sword volume is only switched off here; after the guard
    // drops it stays off until EnableCollider is called.
    if (defend) {
        if (a) a->SetBool("Defense", true);
        if (mover) mover->detectCollisions = false;
        if (col) col->SetEnabled(false);
        if (Weapon* w = weapon.Get()) w->DisableCollider();
    } else {
        if (a) a->SetBool("Defense", false);
        if (mover) mover->detectCollisions = true;
        if (col) col->SetEnabled(true);
    }
    if (Shield* s = shield.Get())
        if (BoxCollider* shieldCol = s->col.Get()) shieldCol->SetEnabled(defend);
}

Routine Player::AttackLock() {
    co_await WaitForSeconds{attackTime};
    isAttacking = false;
}

Routine Player::HitLock() {
    co_await WaitForSeconds{kHitLockSeconds};
    isHit = false;
}

// No upper clamp: the last frame may carry stamina a little past the maximum, which stops it.
void Player::RestoreStamina() {
    currentStamina += kStaminaPerSecond * world().time().deltaTime();
    if (ProgressBar* bar = staminaBar.Get()) bar->UpdateBar(currentStamina, maxStamina);
}

void Player::ConsumeStamina() {
    currentStamina -= staminaCost;
    if (ProgressBar* bar = staminaBar.Get()) bar->UpdateBar(currentStamina, maxStamina);
}

// A flag rather than a counter: several taps before the attack fires still produce one swing.
void Player::Attack() {
    attack = true;
}

// Raises the same event as a sword attack, so its listeners react to kicks as well.
void Player::Kick() {
    if (EventManager* hub = EventManager::Instance(world())) hub->OnPlayerAttack.Invoke();
    if (Animator* a = anim.Get()) a->SetTrigger("Kick");
}

void Player::MovePlayer() {
    const float dt = world().time().deltaTime();
    // Eases towards walkSpeed whether or not the stick is tilted. From 0 with walkSpeed 4.5 and a
    // 0.02 s frame, the first step closes 1.5 % of the gap and gives 0.0675.
    moveSpeed += (walkSpeed - moveSpeed) * Clamp01(dt * kWalkEase);

    SceneObject* camera = cam.Get();
    const Quat cameraRotation = camera ? camera->transform().rotation() : Quat::Identity();
    // Only the camera's heading is used, so its downward tilt cannot shorten the walk or point it
    // into the ground.
    const Quat yaw = Quat::AngleAxis(cameraRotation.EulerAngles().y, Vec3::Up());

    // Scales any tilt to length 1: (1, 1) becomes about (0.71, 0.71), so diagonals are no faster,
    // and a slight tilt walks at full speed. The threshold avoids dividing by zero on a centred
    // stick.
    Vec3 input{horizontalInput, 0, verticalInput};
    input = input.Length() > 0.00001f ? input / input.Length() : Vec3::Zero();

    moveDirection = yaw * input;
    moveDirection.x *= moveSpeed * dt;
    moveDirection.z *= moveSpeed * dt;
    moveDirection.y = 0;

    Vec3 facing = cameraRotation * Vec3::Forward();
    facing.y = 0;
    // Replaces the turn LookTowardsTarget made earlier this frame, so a walking character faces
    // where the camera looks, even with the stick centred.
    transform().SetRotation(Quat::LookRotation(facing, Vec3::Up()));

    CharacterController* mover = characterController.Get();
    if (!mover) return;
    mover->Move(moveDirection);
    KeepOnWalkableArea();
    // Only the sideways component counts: walking straight along z reads as standing.
    if (Animator* a = anim.Get()) a->SetBool("Move", mover->velocity().x != 0);
}

void Player::KeepOnWalkableArea() {
    const NavSystem& nav = NavSystem::Of(world());
    const CharacterController* mover = characterController.Get();
    if (!nav.hasArea() || !mover) return;
    Transform& t = transform();
    const Vec3 at = t.position();
    // The area is flat, so the Vec2 holds world x and z, and held.y below is a z coordinate. The
    // height is kept, and the position is written only if the push changed it.
    const Vec2 held = nav::PushIntoClear(nav.area(), {at.x, at.z}, mover->radius, 4);
    if (held.x != at.x || held.y != at.z) t.SetPosition({held.x, at.y, held.y});
}

void Player::TakeDamage(float amount) {
    // Two blades can land in the same physics step as the fatal one; the battle is lost once.
    if (dead_) return;
    if (SoundManager* sound = SoundManager::Instance(world())) sound->PlayPlayerSound("Sword Stab");
    PulseForHit(world(), true);

    isHit = true;
    StartRoutine(HitLock());

    // The combo is dropped on every hit that counts, including the fatal one, before health is
    // reduced.
    if (ComboController* combo = comboController.Get()) combo->ResetCombo();

    currentHealth -= amount;
    if (ProgressBar* bar = healthBar.Get()) bar->UpdateBar(currentHealth, maxHealth);

    Animator* a = anim.Get();
    if (currentHealth <= 0) {
        // Set before the loss is announced, so a listener that leads to another TakeDamage call
        // meets the early return.
        dead_ = true;
        if (a) a->SetTrigger("Death");
        if (EventManager* hub = EventManager::Instance(world())) hub->OnBattleLost.Invoke();
        if (QXAnalyticsManager* analytics = QXAnalyticsManager::Instance(world())) {
            const LevelManager* levels = LevelManager::Instance(world());
            const SceneObject* arena = levels ? levels->currentLevel.Get() : nullptr;
            // The event is still sent when no level is loaded, with an empty name.
            analytics->SendLevelFailEvent(arena ? arena->ToString() : std::string());
        }
        if (CapsuleCollider* col = playerCol.Get()) col->SetEnabled(false);
        if (CharacterController* mover = characterController.Get()) mover->SetEnabled(false);
        SetEnabled(false);
    }
    if (a) a->SetTrigger("Hit");
}

}  // namespace dh
