#pragma once
// A battle scene with the real roster (built by the game's own roster builder), the real level
// manager holding levels of test waves, the hub, the analytics manager reporting to a recorder,
// and a battle screen that has only its wave counter. Enemies are bare bodies with an Enemy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_wave_manager.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/text_label.h"
#include "presentation/game_ui_manager.h"
#include "scenes/battle/enemy_roster_builder.h"
#include "scenes/managers_builder.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_analytics_manager.h"

namespace dh::testing {

// Level-complete reports, each with the "CurrentLevel" stored when it was sent.
class CompletionRecorder : public AnalyticsSdk {
  public:
    explicit CompletionRecorder(const KeyValueStore& prefs) : prefs_(prefs) {}
    struct Report {
        std::string levelId;
        int storedLevel;
    };
    std::vector<Report> completes;
    void RecordProgression(ProgressionStatus status, std::string_view levelId) override {
        if (status == ProgressionStatus::Complete)
            completes.push_back({std::string(levelId), prefs_.GetInt(kCurrentLevelKey)});
    }
    void RecordAdEvent(AdAction, AnalyticsAdType, std::string_view, std::string_view) override {}

  private:
    const KeyValueStore& prefs_;
};

// Counts the hub events the roster and the waves raise.
class HubCounter : public Component {
  public:
    int won = 0, wavesEnded = 0, died = 0;
    void Awake() override {
        EventManager* hub = EventManager::Instance();
        hub->OnBattleWon.AddListener(this, &HubCounter::Won);
        hub->OnWaveEnded.AddListener(this, &HubCounter::WaveEnded);
        hub->OnEnemyDied.AddListener(this, &HubCounter::Died);
    }
    void Won() { ++won; }
    void WaveEnded() { ++wavesEnded; }
    void Died() { ++died; }
};

inline SceneTemplate TestEnemy(float health) {
    return {"Test Enemy", [health](World& w, SceneObject* parent) -> SceneObject& {
                SceneObject& o = w.CreateObject("Enemy", parent);
                o.SetTag("Enemy");
                o.AddComponent<Enemy>().maxHealth = health;
                return o;
            }};
}

struct RosterFixture : ::testing::Test {
    static constexpr float kHealth = 5;

    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 11};
    CompletionRecorder analytics{prefs};
    // Per level, the number of enemies in each of its waves.
    std::vector<std::vector<int>> levels{{3}};
    // What every wave is made of.
    SceneTemplate enemyTemplate = TestEnemy(kHealth);

    virtual ~RosterFixture() = default;
    // Scene parts that must exist before the roster (a player for real enemies to find).
    virtual void BuildBeforeRoster(World&) {}

    void Build(World& w) {
        BuildPersistentManagers(w);
        BuildServiceObjects(w);
        w.CreateObject("Counter").AddComponent<HubCounter>();
        LevelManager& manager = w.CreateObject("Level Manager").AddComponent<LevelManager>();
        for (size_t l = 0; l < levels.size(); ++l) {
            Level level{"Level " + std::to_string(l + 1), {}, {}};
            for (int count : levels[l])
                level.waves.push_back(
                    {std::vector<SceneTemplate>(static_cast<size_t>(count), enemyTemplate)});
            manager.levels.push_back(std::move(level));
        }
        BuildBeforeRoster(w);
        BuildEnemyRoster(w);
        SceneObject& hud = w.CreateObject("HUD");
        GameUIManager& ui = hud.AddComponent<GameUIManager>();
        ui.wavesText = &w.CreateObject("Waves", &hud).AddComponent<TextLabel>();
    }

    // Opens the scene with analytics in use and runs its first frame (the starts: wave 1 spawns).
    void Open() {
        world.RegisterScene("Gameplay", [this](World& w) { Build(w); });
        world.OpenFirstScene("Gameplay");
        QXAnalyticsManager& an = *QXAnalyticsManager::Instance();
        an.UseAnalytics = true;
        an.AttachSdk(&analytics);
        Frame();
    }
    void Frame() { world.Step(1.0f / 60.0f); }

    EnemyManager& roster() { return *EnemyManager::Instance(); }
    HubCounter& counter() { return *world.FindObjectOfType<HubCounter>(); }
    std::string wavesText() { return GameUIManager::Instance()->wavesText->text; }
    std::vector<Enemy*> Listed() {
        std::vector<Enemy*> out;
        for (const Ref<Enemy>& e : roster().enemies) out.push_back(e.Get());
        return out;
    }
    std::vector<int> Indices() {
        std::vector<int> out;
        for (const Ref<Enemy>& e : roster().enemies) out.push_back(e->enemyIndex);
        return out;
    }
    void Kill(Enemy& enemy) { enemy.TakeDamage(enemy.currentHealth()); }
    void KillWave() {
        const std::vector<Enemy*> wave = Listed();
        for (Enemy* e : wave) Kill(*e);
    }
};

}  // namespace dh::testing
