#pragma once
// The battle's follow camera rig; it follows LevelManager's player object once started.

namespace dh {

class World;

void BuildBattleCamera(World& world);

}  // namespace dh
