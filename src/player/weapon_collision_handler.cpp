/*
 * Forwards the animation's collider events to the sword of the character it sits on. Start picks
 * that sword by the object's tag, and until one is set both operations do nothing.
 */
#include "player/weapon_collision_handler.h"

#include "enemies/enemy.h"
#include "platform/core/scene_object.h"
#include "player/player.h"
#include "player/weapon.h"

namespace dh {

void WeaponCollisionHandler::Start() {
    SceneObject& self = gameObject();
    if (self.CompareTag("Player")) {
        if (Player* player = self.GetComponent<Player>()) {
            // Remembered for the player only, so the defend check in EnableCollider never holds
            // back an enemy.
            player_ = player;
            weapon = player->weapon;
        }
    } else if (self.CompareTag("Enemy")) {
        if (Enemy* enemy = self.GetComponent<Enemy>()) weapon = enemy->weapon;
    }
}

const OperationTable* WeaponCollisionHandler::Operations() const {
    static const OperationTable table{{"EnableCollider", Op<&WeaponCollisionHandler::EnableCollider>},
                                      {"DisableCollider", Op<&WeaponCollisionHandler::DisableCollider>}};
    return &table;
}

void WeaponCollisionHandler::EnableCollider() {
    if (const Player* player = player_.Get(); player && player->defend) return;
    if (Weapon* w = weapon.Get()) w->EnableCollider();
}

void WeaponCollisionHandler::DisableCollider() {
    // There is no defend check here: switching off has to work while defending too.
    if (Weapon* w = weapon.Get()) w->DisableCollider();
}

}  // namespace dh
