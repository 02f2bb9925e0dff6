#pragma once
// A battle scene around the real player character (built by the game's player builder from the
// shipped animation graph and tuning): the hub, the services reporting to a recorder, the sound
// manager with sound on, one arena, the real battle screen and cameras, and a bare roster to which
// tests add enemies by hand. Frames are 0.02 s, one physics step each.
//
// Test enemies are bodies tagged "Enemy" with a solid capsule and an Enemy whose own steps are
// off, so they stand where they are put and only take blows.

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <vector>

#include "battle/event_manager.h"
#include "battle/game_state_manager.h"
#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "player/combo_controller.h"
#include "player/player.h"
#include "player/player_tuning.h"
#include "player/weapon.h"
#include "presentation/game_ui_manager.h"
#include "presentation/sound_lists.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_manager_builder.h"
#include "scenes/battle/battle_camera_builder.h"
#include "scenes/battle/battle_hud_builder.h"
#include "scenes/battle/player_builder.h"
#include "scenes/managers_builder.h"
#include "scenes/services/service_root_builder.h"
#include "services/qx_analytics_manager.h"

namespace dh::testing {

class FailRecorder : public AnalyticsSdk {
  public:
    std::vector<std::string> fails;
    void RecordProgression(ProgressionStatus status, std::string_view levelId) override {
        if (status == ProgressionStatus::Fail) fails.emplace_back(levelId);
    }
    void RecordAdEvent(AdAction, AnalyticsAdType, std::string_view, std::string_view) override {}
};

// Counts the hub events the player raises.
class PlayerEventCounter : public Component {
  public:
    int attacks = 0, lost = 0;
    void Awake() override {
        EventManager* hub = EventManager::Instance();
        hub->OnPlayerAttack.AddListener(this, &PlayerEventCounter::Attacked);
        hub->OnBattleLost.AddListener(this, &PlayerEventCounter::Lost);
    }
    void Attacked() { ++attacks; }
    void Lost() { ++lost; }
};

struct PlayerFixture : ::testing::Test {
    static constexpr float kDt = 0.02f;
    static constexpr float kHealth = 10;
    static constexpr float kStamina = 10;

    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 5};
    FailRecorder analytics;
    // Two swords that differ in damage and live time, so a test sees which one is in hand.
    std::vector<WeaponData> weapons{{"Short", 0, 2, 0.5f}, {"Long", 1, 3, 0.8f}};
    // Names of the clips started on the player's sound source, in order.
    std::vector<std::string> playerClips, enemyClips;

    PlayerBlueprint Blueprint() const {
        PlayerBlueprint bp;
        bp.skin = {"Test", {200, 200, 200, 255}};
        bp.character = {kHealth, kStamina};
        bp.weapons = weapons;
        bp.tuning = const_cast<AssetLibrary&>(assets).Get<PlayerTuning>(kPlayerTuningResource);
        return bp;
    }

    void Build(World& w) {
        BuildPersistentManagers(w);
        BuildServiceObjects(w);
        BuildSoundManager(w, w.assets().Get<SoundLists>(kSoundListsResource), SceneMusic::Battle);
        w.CreateObject("Counter").AddComponent<PlayerEventCounter>();
        LevelManager& levels = w.CreateObject("Level Manager").AddComponent<LevelManager>();
        SceneObject& arena = w.CreateObject("Level 1");
        levels.levels.push_back({"Level 1", ObjectRef(&arena), {}});
        levels.playerStartPos = ObjectRef(&w.CreateObject("Player Start"));
        levels.players.push_back(PlayerTemplate(Blueprint()));
        w.CreateObject("Game State").AddComponent<GameStateManager>();
        w.CreateObject("Enemy Manager").AddComponent<EnemyManager>();
        BuildBattleHud(w);
        BuildBattleCamera(w);
    }

    // Opens the scene and runs its first frame (the starts: the player spawns and wires itself).
    void Open() {
        prefs.SetInt(SoundManager::kMusicKey, 1);
        world.RegisterScene("Gameplay", [this](World& w) { Build(w); });
        world.OpenFirstScene("Gameplay");
        QXAnalyticsManager& an = *QXAnalyticsManager::Instance();
        an.UseAnalytics = true;
        an.AttachSdk(&analytics);
        playerClips.reserve(256);  // recording a sound allocates nothing in the allocation tests
        enemyClips.reserve(256);
        AudioSystem::Of(world).headless()->SetStartObserver([this](const VoiceStart& v) {
            const SoundManager* sound = SoundManager::Instance();
            if (sound && sound->playerSource.id() == v.source) playerClips.push_back(v.clip.name());
            if (sound && sound->enemySource.id() == v.source) enemyClips.push_back(v.clip.name());
        });
        Frame();
        ASSERT_NE(world.FindObjectOfType<Player>(), nullptr);
    }
    void Frame() { world.Step(kDt); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kDt))); }

    Player& player() { return *world.FindObjectOfType<Player>(); }
    Animator& anim() { return *player().anim; }
    ComboController& combo() { return *player().comboController; }
    PlayerEventCounter& counter() { return *world.FindObjectOfType<PlayerEventCounter>(); }
    GameUIManager& ui() { return *GameUIManager::Instance(); }
    // What a tap on the attack button does.
    void TapAttack() { ui().attackButton->onClick.Invoke(); }
    std::string State() { return std::string(anim().CurrentStateName(0)); }

    // The clip the sound manager plays for a player-side sound name.
    std::string PlayerClip(std::string_view name) {
        const SoundTable& table = SoundManager::Instance()->playerSounds;
        auto it = table.find(name);
        return it == table.end() ? "" : it->second.name();
    }
    std::string EnemyClip(std::string_view name) {
        const SoundTable& table = SoundManager::Instance()->enemySounds;
        auto it = table.find(name);
        return it == table.end() ? "" : it->second.name();
    }

    // A standing enemy body at `position` (listed in the roster when `listed`).
    Enemy& AddEnemy(Vec3 position, bool listed = true, float health = 100) {
        World::CreationBatch batch(world);  // health is filled from maxHealth at creation
        SceneObject& o = world.CreateObject("Enemy");
        o.SetTag("Enemy");
        o.transform().SetPosition(position);
        Enemy& enemy = o.AddComponent<Enemy>();
        enemy.maxHealth = health;
        enemy.SetEnabled(false);
        CapsuleCollider& body = o.AddComponent<CapsuleCollider>();
        body.center = {0, 0.9f, 0};
        body.radius = 0.45f;
        body.height = 1.8f;
        if (listed) EnemyManager::Instance()->enemies.push_back(&enemy);
        return enemy;
    }

    // An enemy sword (a live-able trigger capsule) at `position`, its volume off.
    Weapon& AddEnemySword(Vec3 position, float damage = 1, float cooldown = 1) {
        SceneObject& o = world.CreateObject("Enemy Sword");
        o.SetTag("Weapon");
        o.transform().SetPosition(position);
        CapsuleCollider& col = o.AddComponent<CapsuleCollider>();
        col.isTrigger = true;
        col.radius = 0.1f;
        col.height = 1.0f;
        col.SetEnabled(false);
        Weapon& w = o.AddComponent<Weapon>();
        w.possesion = Possesion::Enemy;
        w.damageAmount = damage;
        w.weaponCooldownTime = cooldown;
        return w;
    }
};

}  // namespace dh::testing
