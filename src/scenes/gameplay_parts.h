#pragma once
// The pieces of the "Gameplay" scene, built in this order by BuildGameplayScene (creation order is
// start order, and it matters):
//   1. BuildPersistentManagers  the hub (and the coin manager), kept across loads; first, because
//                               the enemy roster subscribes to the hub at its creation
//   2. BuildServiceObjects      the publisher services, then BuildSoundManager (the player hands
//                               its sound source to it when it starts)
//   3. BuildLevelFlow           LevelManager with the arenas, ground, start marker, fire places and
//                               player templates; it starts before the camera and the enemies,
//                               which look for the player it spawns
//   4. the "Game State" object  GameStateManager
//   5. BuildEnemyRoster         EnemyManager, EnemyWaveManager
//   6. BuildBattleHud           GameUIManager and the battle screen
//   7. BuildBattleCamera        the follow camera rig
//   8. BuildBattleFeel          what the picture adds: hit feedback, readable plates, framing
// The hooks 5 to 7 are filled by their subsystems. While a scene is being built no creation step
// has run yet, so no Instance() is registered: find what you wire with world.FindObjectOfType<T>().

namespace dh {

class World;

// Enemy roster and waves. The spawn point's position is BattleSetup::enemySpawn
// (battle/battle_setup.h, world.assets().Get<BattleSetup>(kBattleSetupResource)).
void BuildEnemyRoster(World& world);

// The battle screen. Also wires GameStateManager::joystickRaycaster to the joystick canvas's
// GraphicRaycaster (the GameStateManager exists when this runs).
void BuildBattleHud(World& world);

// The follow camera; it follows LevelManager::Instance()->playerObject once started.
void BuildBattleCamera(World& world);

// The mount under the main camera that hits shake, and the "Battle Feel" object (hit feedback,
// over-head plate layout, framing) tuned by battle/feel.json; after the cameras, which it uses.
void BuildBattleFeel(World& world);

}  // namespace dh
