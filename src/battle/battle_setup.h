#pragma once
// The battle scene's own layout: where its other content lives, the ground's size, the player's
// start, the enemies' spawn point and the player characters by skin index.
//
//   battle/gameplay.json
//   {"campaign": "levels/campaign", "ground": "battle/ground", "torch": "battle/torch",
//    "groundSize": [40, 40], "playerStart": [0, 0, -6], "enemySpawn": [0, 0, 8],
//    "playerSkins": [{"name": "Knight", "color": [70, 90, 160, 255]}, ...]}
//
// The player start and the enemy spawn point must lie inside every arena's walkable area (checked
// by the content tests). Skin i here is skin i of the shop's catalogue.

#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/color32.h"

namespace dh {

class JsonReader;

struct PlayerSkinData {
    std::string name;
    Color32 color;  // the body colour of the player character in this skin
};

struct BattleSetup {
    std::string campaign;
    std::string ground;
    std::string torch;
    Vec2 groundSize;  // x wide, z deep
    Vec3 playerStart;
    Vec3 enemySpawn;  // for the enemy roster's spawn point
    std::vector<PlayerSkinData> playerSkins;

    static BattleSetup FromJson(const JsonReader& json);
};

inline constexpr const char* kBattleSetupResource = "battle/gameplay";

}  // namespace dh
