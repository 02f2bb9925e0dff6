// The enemy roster and waves: one object with the roster and the wave manager, the spawn point
// (facing the player's start) and the enemies' parent object.

#include "scenes/battle/enemy_roster_builder.h"

#include "battle/battle_setup.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_wave_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"

namespace dh {

void BuildEnemyRoster(World& world) {
    const BattleSetup& setup = world.assets().Get<BattleSetup>(kBattleSetupResource);

    SceneObject& rosterObject = world.CreateObject("Enemy Roster");
    SceneObject& spawn = world.CreateObject("Enemy Spawn", &rosterObject);
    spawn.transform().SetPosition(setup.enemySpawn);
    const Vec3 towardsPlayer = Flat(setup.playerStart - setup.enemySpawn);
    if (towardsPlayer.LengthSquared() > 0)
        spawn.transform().SetRotation(Quat::LookRotation(towardsPlayer, Vec3::Up()));
    SceneObject& parent = world.CreateObject("Enemies", &rosterObject);

    // The roster subscribes to the hub at its creation; the persistent managers, hub first, are
    // built before this.
    EnemyManager& roster = rosterObject.AddComponent<EnemyManager>();
    roster.enemySpawnPos = ObjectRef(&spawn);
    roster.enemyParent = ObjectRef(&parent);
    rosterObject.AddComponent<EnemyWaveManager>();
}

}  // namespace dh
