/*
 * Reacts to blades and feet entering a shield's box, with sound, hit feedback and an animation
 * trigger that depend on the shield's side. Start finds the owner from the top of the object tree
 * and switches the box off; for the player's shield, Player::MyInput then switches it with
 * `defend`. The handler deals no damage itself, and a kick on an enemy's shield also marks that
 * enemy's defence as broken.
 */
#include "player/shield.h"

#include "enemies/enemy.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "player/player.h"
#include "player/weapon.h"
#include "presentation/hit_feedback.h"
#include "presentation/sound_manager.h"

namespace dh {

namespace {
// Climbs to the topmost ancestor, since the shield may hang several levels below the object that
// carries the character component. An object without a parent is its own root.
SceneObject& RootOf(SceneObject& o) {
    SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    return *root;
}
}  // namespace

void Shield::Start() {
    SceneObject& root = RootOf(gameObject());
    if (possesion == Possesion::Player) {
        player = root.GetComponent<Player>();
    } else {
        enemy = root.GetComponent<Enemy>();
        player = world().FindObjectOfType<Player>();
    }
    if (!col) col = gameObject().GetComponent<BoxCollider>();
    if (BoxCollider* c = col.Get()) c->SetEnabled(false);
}

void Shield::OnTriggerEnter(SceneObject& other) {
    SoundManager* sound = SoundManager::Instance(world());
    Animator* animator = characterAnimator.Get();
    HitFeedback* feel = HitFeedback::Instance(world());
    if (other.CompareTag("Weapon")) {
        if (possesion == Possesion::Player) {
            const Weapon* blade = other.GetComponent<Weapon>();
            // The player's own sword can pass through this box, so only blades of the other side
            // count. An object tagged "Weapon" without a Weapon component is ignored as well.
            if (blade && blade->possesion != Possesion::Player) {
                if (sound) sound->PlayPlayerSound("Shield Hit");
                if (feel) feel->BlowBlocked(other, gameObject());
                if (animator) animator->SetTrigger("ShieldHit");
            }
        } else {
            // An enemy's shield answers any blade, its own side's too.
            if (Enemy* owner = enemy.Get()) owner->CheckForWalls();
            if (sound) sound->PlayEnemySound("Shield Hit");
            if (feel) feel->BlowBlocked(other, gameObject());
            if (animator) animator->SetTrigger("ShieldHit");
        }
    }
    // A foot breaks an enemy's guard; on the player's own shield it does nothing.
    if (other.CompareTag("Foot") && possesion == Possesion::Enemy) {
        Enemy* owner = enemy.Get();
        if (owner) owner->CheckForWalls();
        if (sound) sound->PlayEnemySound("Shield Hit");
        if (feel) feel->KickLanded();
        if (animator) animator->SetTrigger("Kicked");
        // This flag is only raised here, never cleared; the other effects of the kick go ahead
        // even if no owner was found.
        if (owner) owner->defenseBroken = true;
    }
}

}  // namespace dh
