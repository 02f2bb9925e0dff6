/*
 * Turns sword contacts into damage for the opposing side. A blow needs two things at once: the
 * collider switched on, which animation events can do through the operation table, and the
 * isAttacking window that Attack opens and CoolDown closes. OnTriggerEnter then filters by tag and
 * by repeated contact before calling TakeDamage on the victim and asking for feedback.
 */
#include "player/weapon.h"

#include "enemies/enemy.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "player/player.h"
#include "presentation/hit_feedback.h"
#include "presentation/sound_manager.h"

namespace dh {

void Weapon::Start() {
    FindCollider();
    if (possesion == Possesion::Player) {
        damageAmount = weaponData.damageAmount;
        weaponCooldownTime = weaponData.weaponCooldownTime;
    }
}

void Weapon::FindCollider() {
    // Called from the collider switches as well as Start, so they work even when they run before
    // Start.
    if (!col) col = gameObject().GetComponent<CapsuleCollider>();
}

const OperationTable* Weapon::Operations() const {
    static const OperationTable table{{"EnableCollider", Op<&Weapon::EnableCollider>},
                                      {"DisableCollider", Op<&Weapon::DisableCollider>}};
    return &table;
}

void Weapon::Attack(Possesion /*side*/) {
    // Calls during the cooldown are dropped, not queued: with a cooldown of 0.8 s, a call at 0.5 s
    // neither plays the sound nor extends the window.
    if (isAttacking) return;
    if (SoundManager* sound = SoundManager::Instance(world())) sound->PlayPlayerSound("Sword Woosh");
    isAttacking = true;
    StartRoutine(CoolDown());
}

Routine Weapon::CoolDown() {
    co_await WaitForSeconds{weaponCooldownTime};
    isAttacking = false;
}

void Weapon::EnableCollider() {
    FindCollider();
    if (CapsuleCollider* c = col.Get()) c->SetEnabled(true);
}

void Weapon::DisableCollider() {
    FindCollider();
    if (CapsuleCollider* c = col.Get()) c->SetEnabled(false);
}

void Weapon::OnTriggerEnter(SceneObject& other) {
    if (!isAttacking) return;
    const bool playerSword = possesion == Possesion::Player;
    if (!other.CompareTag(playerSword ? "Enemy" : "Player")) return;

    // The character's volumes are entered in the same step; that is one blow.
    const int64_t frame = world().time().frameCount();
    // Only a repeat on the same object in the same frame is dropped. Another victim in that frame,
    // or the same one in a later frame of the swing, is struck again.
    if (other.id() == lastStruck_ && frame == lastStruckFrame_) return;

    if (playerSword) {
        Enemy* enemy = other.GetComponent<Enemy>();
        if (!enemy) return;
        // Recorded only once the component is found, so a tagged object without one does not count
        // as struck.
        lastStruck_ = other.id();
        lastStruckFrame_ = frame;
        // Read before the damage, so the killing blow still gets feedback while blows on an
        // already dead enemy get none.
        const bool alive = enemy->currentHealth() > 0;
        enemy->TakeDamage(damageAmount);
        if (HitFeedback* feel = HitFeedback::Instance(world()); feel && alive)
            feel->BlowLanded(gameObject(), other, enemy->currentHealth() <= 0);
    } else {
        Player* player = other.GetComponent<Player>();
        if (!player) return;
        lastStruck_ = other.id();
        lastStruckFrame_ = frame;
        const bool alive = !player->isDead();
        player->TakeDamage(damageAmount);
        if (HitFeedback* feel = HitFeedback::Instance(world()); feel && alive)
            feel->PlayerHurt(gameObject(), other);
    }
}

}  // namespace dh
