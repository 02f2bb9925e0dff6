/*
 * Reads the battle scene's setup from JSON, checking the ground size's shape and the skin list's
 * length as it goes, so a returned setup has at least one player skin.
 */
#include "battle/battle_setup.h"

#include "battle/color32_json.h"
#include "platform/assets/json_reader.h"

namespace dh {

BattleSetup BattleSetup::FromJson(const JsonReader& json) {
    json.OnlyFields(
        {"campaign", "ground", "torch", "groundSize", "playerStart", "enemySpawn", "playerSkins"});
    BattleSetup setup;
    setup.campaign = json.ResourceName("campaign");
    setup.ground = json.ResourceName("ground");
    setup.torch = json.ResourceName("torch");

    JsonReader size = json.Field("groundSize");
    JsonArray wd = size.AsArray();
    // The length is checked before wd[0] and wd[1] are read; [40, 40, 5] fails here rather than
    // losing its third number.
    if (wd.Size() != 2) size.FailHere("expected [width, depth] (an array of 2 numbers)");
    setup.groundSize = {wd[0].AsFloatInRange(0.1f, 1000.0f), wd[1].AsFloatInRange(0.1f, 1000.0f)};

    setup.playerStart = json.Vec3("playerStart");
    setup.enemySpawn = json.Vec3("enemySpawn");

    JsonArray skins = json.Array("playerSkins");
    if (skins.Empty()) skins.Reader().FailHere("expected at least 1 player skin (found none)");
    for (JsonReader skin : skins) {
        skin.OnlyFields({"name", "color"});
        // File order is kept, because a skin is identified by its index.
        setup.playerSkins.push_back({skin.String("name"), ReadColor32(skin.Field("color"))});
    }
    return setup;
}

}  // namespace dh
