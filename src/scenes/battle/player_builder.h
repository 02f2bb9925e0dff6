#pragma once
// The battle's player characters, one template per skin. A character's root (tagged "Player")
// carries, in start order, Player (it picks the weapon the others wire to), ComboController, the
// animator with the combo's state callbacks, WeaponCollisionHandler and the kick relay (the
// targets of the animation events), the movement controller, the hit volume, a sound source and
// the state trace. Below it: "Weapons" (one sword per catalogue weapon, in weapon order, each
// tagged "Weapon"), "Shield", "Foot" (tagged "Foot") and "Enemy Slots".

#include <vector>

#include "battle/battle_setup.h"
#include "economy/character_data.h"
#include "economy/weapon_data.h"
#include "platform/core/scene_template.h"
#include "player/player_tuning.h"

namespace dh {

class World;

// What one character is made of; the template copies it.
struct PlayerBlueprint {
    PlayerSkinData skin;
    CharacterData character;
    std::vector<WeaponData> weapons;  // weapon order
    PlayerTuning tuning;
};

SceneObject& BuildPlayer(World& world, SceneObject* parent, const PlayerBlueprint& blueprint);
SceneTemplate PlayerTemplate(PlayerBlueprint blueprint);

// One template per skin of the battle setup, with the catalogue's stats for that skin and every
// catalogue weapon, and the shared tuning.
std::vector<SceneTemplate> PlayerTemplates(World& world);

}  // namespace dh
