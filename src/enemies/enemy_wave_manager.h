#pragma once
// Runs the waves of the level being played: asks the roster for the next wave and shows
// "Wave: n/N", and once no wave is left raises OnBattleWon and reports the level complete.
// The next wave follows the end of the last one at once, inside the same killing blow. A wave with
// no enemies (only possible when built in code: the level data refuses one) ends as it starts.
//
// The level is the one "CurrentLevel" names, brought into the level list.

#include <cstdint>

#include "battle/level_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"

namespace dh {

class EnemyWaveManager : public Component, public SingleInstance<EnemyWaveManager> {
  public:
    void Awake() override;
    void Start() override;

    // Spawns the next wave of the level, or ends the battle when none is left.
    void GenerateWave();

    // Index of the wave last generated in this level; -1 before the first.
    int32_t currentWave() const { return currWave; }

  private:
    void Initialize();
    void SubscribeToEvents();

    Ref<LevelManager> levelManager;
    int32_t currWave = -1;
};

}  // namespace dh
