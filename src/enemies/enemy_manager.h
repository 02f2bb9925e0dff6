#pragma once
// The enemy roster: spawns the enemies of a wave at the spawn point, keeps the living ones in
// order with each enemy's enemyIndex equal to its place in `enemies`, takes enemies out at their
// killing blow and announces OnWaveEnded when the list runs empty. The next wave may be spawned
// inside that announcement; it is numbered from 0 like the survivors of any removal.
//
// It subscribes to the hub at creation, so the hub must be registered before it is created.

#include <cstdint>
#include <vector>

#include "battle/level.h"
#include "enemies/enemy.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class EnemyManager : public Component, public SingleInstance<EnemyManager> {
  public:
    ObjectRef enemyParent;    // scene data; the roster does not use it
    ObjectRef enemySpawnPos;  // position and rotation of every new enemy

  private:
    int32_t lastEnemyIndex = 0;  // given to the next spawned enemy

  public:
    // The living enemies of the current wave, in spawn order.
    std::vector<Ref<Enemy>> enemies;
    // While set no enemy may take the attack token: the first battle's tutorial is up, and the
    // player has not yet been shown how to fight.
    bool holdAttacks = false;

    void Awake() override;

    // Enemy numbering restarts at 0 (on OnLevelLoad).
    void Initialize();
    // Creates the wave's enemies at the spawn point, at the top of the scene, and lists them.
    void SpawnEnemies(const Wave& wave);
    // The killing blow of the enemy at `index`.
    void RemoveEnemyFromList(int32_t index);
    // A listed enemy holding the attack token, or null when the token is free.
    const Enemy* FindAttacker();

  private:
    // Idle enemies in reach ask for the token every frame while one enemy holds it for seconds,
    // so the holder found last is asked first; it counts only while it still attacks and still
    // stands in the list, so the answer is always the list's own.
    Ref<Enemy> lastAttacker_;

    void UpdateEnemyList();
    void SubscribeToEvents();
};

}  // namespace dh
