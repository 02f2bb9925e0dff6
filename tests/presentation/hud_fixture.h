#pragma once
// A small battle scene around the real battle screen: the kept managers (hub and coin manager),
// a level manager with three bare arenas, the game state and BuildBattleHud. "Menu" is an empty
// scene. Controls are driven through their short names, the way the simulator drives them.

#include <gtest/gtest.h>
#include <cmath>

#include <string>
#include <string_view>

#include "battle/event_manager.h"
#include "battle/game_state_manager.h"
#include "battle/level_manager.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_driver.h"
#include "presentation/game_ui_manager.h"
#include "scenes/battle/battle_hud_builder.h"
#include "scenes/coin_builder.h"
#include "scenes/control_names.h"

namespace dh::testing {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kLevels = 3;

// The managers kept for the whole run, built by the first battle only.
inline void BuildKeptManagers(World& world) {
    if (EventManager::Instance()) return;
    SceneObject& managers = world.CreateObject("Managers");
    world.KeepAcrossLoads(managers);
    managers.AddComponent<EventManager>();
    AddCoinManager(managers);
}

inline void BuildHudBattle(World& world) {
    BuildKeptManagers(world);
    LevelManager& levels = world.CreateObject("Level Manager").AddComponent<LevelManager>();
    for (int i = 0; i < kLevels; ++i) {
        const std::string name = "Level " + std::to_string(i + 1);
        levels.levels.push_back({name, ObjectRef(&world.CreateObject(name)), {}});
    }
    levels.players.push_back({"Player", [](World& w, SceneObject* parent) -> SceneObject& {
                                  return w.CreateObject("Player", parent);
                              }});
    world.CreateObject("Game State").AddComponent<GameStateManager>();
    BuildBattleHud(world);
}

struct HudFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 3};

    // Registers the scenes in build order, opens the battle and runs its first frame.
    void OpenBattle() {
        world.RegisterScene("QX_SplashScreen", [](World&) {});
        world.RegisterScene("Menu", [](World&) {});
        world.RegisterScene("Gameplay", BuildHudBattle);
        world.OpenFirstScene("Gameplay");
        Frame();
    }

    void Frame() { world.Step(kFrame); }
    // Frames of 1/60 s of real time until `seconds` have passed.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) Frame();
    }
    // A finger's tap on a named control, taking effect in the frame it runs.
    void Tap(std::string_view control) {
        const std::string path = ControlPath(control);
        ASSERT_FALSE(path.empty()) << control;
        TapControl(world, path);
        Frame();
    }

    GameUIManager& ui() { return *GameUIManager::Instance(); }
    EventManager& hub() { return *EventManager::Instance(); }
    bool Shown(const ObjectRef& o) { return o.Get() && o->activeInHierarchy(); }
    bool Shown(std::string_view path) {
        const SceneObject* o = world.FindObject(path);
        return o && o->activeInHierarchy();
    }
    static std::string Text(const Ref<TextLabel>& label) { return label.Get() ? label->text : "<none>"; }
};

}  // namespace dh::testing
