// A level whose waves give nothing to fight is won in the battle's first frame, inside the wave
// manager's start, before the battle screen has started: it must still end like any won battle.

#include <gtest/gtest.h>
#include <cmath>

#include <ostream>
#include <string>
#include <vector>

#include "battle/game_state_manager.h"
#include "hud_fixture.h"
#include "platform/assets/asset_library.h"
#include "scenes/battle/battle_hud_builder.h"
#include "scenes/battle/enemy_roster_builder.h"

namespace dh::testing {
namespace {

struct InstantWinCase {
    const char* name;
    std::vector<int> waves;  // enemies per wave of the only level
    friend void PrintTo(const InstantWinCase& c, std::ostream* out) { *out << c.name; }
};

struct InstantWin : ::testing::TestWithParam<InstantWinCase> {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};
    int won = 0;

    // The real scene's order: the roster and its waves start before the battle screen.
    void Build(World& w) {
        BuildKeptManagers(w);
        LevelManager& levels = w.CreateObject("Level Manager").AddComponent<LevelManager>();
        Level level{"Level 1", ObjectRef(&w.CreateObject("Level 1")), {}};
        for (int count : GetParam().waves)
            level.waves.push_back({std::vector<SceneTemplate>(
                static_cast<size_t>(count), {"Enemy", [](World& x, SceneObject* parent) -> SceneObject& {
                                                 return x.CreateObject("Enemy", parent);
                                             }})});
        levels.levels.push_back(std::move(level));
        levels.players.push_back({"Player", [](World& x, SceneObject* parent) -> SceneObject& {
                                      return x.CreateObject("Player", parent);
                                  }});
        w.CreateObject("Game State").AddComponent<GameStateManager>();
        BuildEnemyRoster(w);
        BuildBattleHud(w);
    }
    void Open() {
        world.RegisterScene("Gameplay", [this](World& w) { Build(w); });
        world.OpenFirstScene("Gameplay");
        EventManager::Instance()->OnBattleWon.AddListener([this] { ++won; });
        world.Step(kFrame);
    }
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Step(kFrame);
    }
    static bool Shown(const ObjectRef& o) { return o.Get() && o->activeInHierarchy(); }
};

TEST_P(InstantWin, ShowsTheVictoryPanelTwoSecondsLater) {
    Open();
    GameUIManager& ui = *GameUIManager::Instance();
    EXPECT_EQ(won, 1) << "won at once";
    RunFor(1.9f);
    EXPECT_FALSE(Shown(ui.victoryPanel));
    EXPECT_TRUE(Shown(ui.gameplayPanel));
    RunFor(0.2f);
    EXPECT_TRUE(Shown(ui.victoryPanel));
    EXPECT_FALSE(Shown(ui.gameplayPanel));
    EXPECT_FALSE(Shown(ui.defeatPanel));
    EXPECT_EQ(won, 1);
}

INSTANTIATE_TEST_SUITE_P(Battle, InstantWin,
                         ::testing::Values(InstantWinCase{"NoWaves", {}},
                                           InstantWinCase{"OnlyEmptyWaves", {0, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace dh::testing
