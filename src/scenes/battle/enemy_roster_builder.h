#pragma once
// The battle's enemy roster and waves. The spawn point's position is BattleSetup::enemySpawn
// (battle/battle_setup.h, world.assets().Get<BattleSetup>(kBattleSetupResource)).

namespace dh {

class World;

void BuildEnemyRoster(World& world);

}  // namespace dh
