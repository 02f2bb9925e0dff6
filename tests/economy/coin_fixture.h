#pragma once
// Coins over whole runs: "Gameplay" is a small battle scene around the real battle screen, with
// the kept "Managers" object (hub, then coin manager) built by the first battle as the game
// builds it; "Menu" is empty. Enemies are "defeated" by raising OnEnemyDied on the hub.

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <string_view>

#include "battle/event_manager.h"
#include "battle/game_state_manager.h"
#include "battle/level_manager.h"
#include "economy/coin_manager.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_driver.h"
#include "presentation/game_ui_manager.h"
#include "scenes/battle/battle_hud_builder.h"
#include "scenes/coin_builder.h"
#include "scenes/control_names.h"

namespace dh::testing {

inline void BuildCoinBattle(World& world) {
    if (!EventManager::Instance()) {
        SceneObject& managers = world.CreateObject("Managers");
        world.KeepAcrossLoads(managers);
        managers.AddComponent<EventManager>();
        AddCoinManager(managers);
    }
    LevelManager& levels = world.CreateObject("Level Manager").AddComponent<LevelManager>();
    for (int i = 0; i < 3; ++i) levels.levels.push_back({"", ObjectRef(&world.CreateObject("Arena")), {}});
    world.CreateObject("Game State").AddComponent<GameStateManager>();
    BuildBattleHud(world);
}

struct CoinFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;

    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 5};

    void OpenBattle() {
        world.RegisterScene("QX_SplashScreen", [](World&) {});
        world.RegisterScene("Menu", [](World&) {});
        world.RegisterScene("Gameplay", BuildCoinBattle);
        world.OpenFirstScene("Gameplay");
        Frame();
    }
    // As the menu starts a battle.
    void LoadBattle() {
        world.LoadScene("Gameplay");
        Frame();
        Frame();
    }

    void Frame() { world.Step(kFrame); }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
    }
    void Tap(std::string_view control) {
        TapControl(world, ControlPath(control));
        Frame();
    }

    void Defeat(int enemies) {
        for (int i = 0; i < enemies; ++i) EventManager::Instance()->OnEnemyDied.Invoke();
    }
    void Win() { EventManager::Instance()->OnBattleWon.Invoke(); }
    void Lose() { EventManager::Instance()->OnBattleLost.Invoke(); }

    CoinManager& coins() { return *CoinManager::Instance(); }
    int Banked() { return prefs.GetInt("Coins"); }
    std::string EndPanelText() { return GameUIManager::Instance()->endPanelCoinsText->text; }
    std::string CounterText() { return GameUIManager::Instance()->currentCoinsText->text; }
};

}  // namespace dh::testing
