#include "enemies/enemy_wave_manager.h"

#include <string>

#include "battle/event_manager.h"
#include "battle/level_index.h"
#include "enemies/enemy_manager.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "presentation/game_ui_manager.h"
#include "services/qx_analytics_manager.h"

namespace dh {

void EnemyWaveManager::Awake() {
    RegisterInstance(this);
}

void EnemyWaveManager::Start() {
    levelManager = LevelManager::Instance(world());
    SubscribeToEvents();
    currWave = -1;
    GenerateWave();
}

void EnemyWaveManager::SubscribeToEvents() {
    EventManager* hub = EventManager::Instance(world());
    if (!hub) return;
    hub->OnWaveEnded.AddListener(this, &EnemyWaveManager::GenerateWave);
    hub->OnLevelLoad.AddListener(this, &EnemyWaveManager::Initialize);
}

void EnemyWaveManager::Initialize() {
    currWave = -1;
    GenerateWave();
}

void EnemyWaveManager::GenerateWave() {
    currWave += 1;
    LevelManager* levels = levelManager.Get();
    if (!levels || levels->levels.empty()) {
        world().log().Error("EnemyWaveManager: no level list to take waves from");
        return;
    }
    const int32_t count = static_cast<int32_t>(levels->levels.size());
    // Kept before the battle-won handlers run: they advance "CurrentLevel", the report names the
    // level just won.
    const int32_t levelIndex = ClampIndex(world().prefs().GetInt(kCurrentLevelKey), count);
    const Level& level = levels->levels[static_cast<size_t>(levelIndex)];
    const int32_t waveCount = static_cast<int32_t>(level.waves.size());

    if (currWave < waveCount) {
        const Wave& wave = level.waves[static_cast<size_t>(currWave)];
        if (EnemyManager* roster = EnemyManager::Instance(world())) roster->SpawnEnemies(wave);
        if (GameUIManager* ui = GameUIManager::Instance(world()))
            ui->UpdateWavesText(currWave + 1, waveCount);
        if (wave.enemyTemplates.empty()) {
            // No enemy will fall to end it, so it ends now, the way the last enemy's fall would end it:
            // the hub's OnWaveEnded brings the next wave (or the win) back here.
            if (EventManager* hub = EventManager::Instance(world()))
                hub->OnWaveEnded.Invoke();
            else
                GenerateWave();
        }
        return;
    }
    if (EventManager* hub = EventManager::Instance(world())) hub->OnBattleWon.Invoke();
    if (QXAnalyticsManager* analytics = QXAnalyticsManager::Instance(world()))
        analytics->SendLevelCompleteEvent(std::to_string(levelIndex));
}

}  // namespace dh
