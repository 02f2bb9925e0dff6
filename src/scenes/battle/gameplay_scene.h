#pragma once
// The battle scene, "Gameplay", built in this order (creation order is start order, and it
// matters):
//   1. BuildPersistentManagers  the hub (and the coin manager), kept across loads; first, because
//                               the enemy roster subscribes to the hub at its creation
//   2. BuildServiceObjects      the publisher services, then BuildSoundManager (the player hands
//                               its sound source to it when it starts)
//   3. BuildLevelFlow           LevelManager with the arenas, ground, start marker and fire places,
//                               given the player templates; it starts before the camera and enemies,
//                               which look for the player it spawns
//   4. the "Game State" object  GameStateManager
//   5. BuildEnemyRoster         EnemyManager, EnemyWaveManager
//   6. BuildBattleHud           GameUIManager and the battle screen
//   7. BuildBattleCamera        the follow camera rig
//   8. BuildBattleFeel          what the picture adds: hit feedback, readable plates, framing
// While a scene is being built no creation step has run yet, so no Instance() is registered: a
// builder finds what it wires with world.FindObjectOfType<T>().

namespace dh {

class World;

void BuildGameplayScene(World& world);

}  // namespace dh
