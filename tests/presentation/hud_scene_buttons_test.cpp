// The buttons that leave the battle: retry, main menu and next level.

#include <gtest/gtest.h>

#include <string>

#include "hud_fixture.h"
#include "platform/prefs/key_value_store.h"

namespace dh::testing {
namespace {

// Retry and next level both reload "Gameplay"; only next level goes through the level flow,
// which announces the new level on the kept hub. Counting those tells the two buttons apart.
struct SceneButtons : HudFixture {
    int levelLoads = 0;
    void CountLevelLoads() {
        hub().OnLevelLoad.AddListener([this] { ++levelLoads; });
    }
};

TEST_F(SceneButtons, RetryFightsTheSameLevelAgainAtFullSpeed) {
    prefs.SetInt("CurrentLevel", 1);
    OpenBattle();
    const Ref<GameUIManager> lost = &ui();
    hub().OnBattleLost.Invoke();
    RunFor(2.1f);
    world.time().SetTimeScale(0.3f);  // a slow-motion moment still in force
    CountLevelLoads();
    Tap("retry");

    EXPECT_EQ(lost.Get(), nullptr);  // the battle scene was reloaded
    EXPECT_EQ(levelLoads, 0);        // by retry, not through the level flow
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 1);
    Frame();
    EXPECT_EQ(Text(ui().levelsText), "Level 2");
    EXPECT_TRUE(Shown(ui().gameplayPanel));
    EXPECT_FALSE(Shown(ui().defeatPanel));
}

// "main-menu" names one spot that every panel's main-menu button occupies.
struct MainMenuFrom : HudFixture, ::testing::WithParamInterface<const char*> {};

TEST_P(MainMenuFrom, LoadsTheMenuAtFullSpeed) {
    OpenBattle();
    const std::string from = GetParam();
    // Pausing leaves the time scale at 0, the other two ways at 0.3, so the return to full speed
    // is checked from both.
    if (from == "pause") {
        Tap("pause");
    } else {
        from == "victory" ? hub().OnBattleWon.Invoke() : hub().OnBattleLost.Invoke();
        RunFor(2.1f);
        world.time().SetTimeScale(0.3f);
    }
    Tap("main-menu");
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(world.time().timeScale(), 1);
    // The menu scene here is empty, so a remaining instance would be a screen that outlived its
    // battle.
    EXPECT_EQ(GameUIManager::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryPanel, MainMenuFrom, ::testing::Values("pause", "victory", "defeat"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

TEST_F(SceneButtons, NextLevelReloadsTheBattleForTheAdvancedLevel) {
    OpenBattle();
    hub().OnBattleWon.Invoke();  // the level flow advances "CurrentLevel" to 1
    RunFor(2.1f);
    const Ref<GameUIManager> won = &ui();
    CountLevelLoads();
    Tap("next-level");

    EXPECT_EQ(won.Get(), nullptr);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
    EXPECT_EQ(prefs.GetInt("CurrentLevel"), 1);
    Frame();
    EXPECT_EQ(Text(ui().levelsText), "Level 2");
    EXPECT_TRUE(Shown(ui().gameplayPanel));
    EXPECT_FALSE(Shown(ui().victoryPanel));
}

TEST_F(SceneButtons, EndPanelButtonsAreOutOfReachDuringTheBattle) {
    OpenBattle();
    // Tap fails only for an unknown name, so tapping a spot whose button is hidden is allowed and
    // must change nothing.
    for (const char* control : {"retry", "next-level", "main-menu"}) Tap(control);
    EXPECT_EQ(world.activeSceneName(), "Gameplay");
    EXPECT_EQ(world.time().timeScale(), 1);
}

}  // namespace
}  // namespace dh::testing
