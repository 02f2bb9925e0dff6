// Coins over several battles: one coin manager for the whole run, and every battle counting from 0.

#include <gtest/gtest.h>

#include <string>

#include "coin_fixture.h"
#include "platform/prefs/key_value_store.h"

namespace dh::testing {
namespace {

using CoinRuns = CoinFixture;

TEST_F(CoinRuns, AWinLeftByTheMainMenuIsNotBankedAgainByTheNextBattle) {
    OpenBattle();
    Defeat(3);
    Win();
    RunFor(2.1f);
    Tap("main-menu");
    ASSERT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(CoinManager::Instance(), &coins());  // the shop reaches it in the menu

    LoadBattle();
    EXPECT_EQ(coins().coins, 0);
    Defeat(2);
    Win();
    EXPECT_EQ(Banked(), 50);
    EXPECT_EQ(EndPanelText(), "Coins Earned: 20");
}

TEST_F(CoinRuns, ABattleLeftFromThePausePanelBanksNothing) {
    OpenBattle();
    Defeat(4);
    Tap("pause");
    Tap("main-menu");
    ASSERT_EQ(world.activeSceneName(), "Menu");
    LoadBattle();
    Defeat(1);
    Win();
    EXPECT_EQ(Banked(), 10);
}

TEST_F(CoinRuns, MovingOnOrRetryingStartsTheNextBattleFromZero) {
    OpenBattle();
    Defeat(3);
    Win();
    RunFor(2.1f);
    Tap("next-level");
    EXPECT_EQ(coins().coins, 0);  // OnLevelLoad, still in the outgoing scene
    Frame();
    Defeat(1);
    Lose();
    RunFor(2.1f);
    Tap("retry");
    Frame();
    Defeat(2);
    Win();
    EXPECT_EQ(Banked(), 30 + 20);
}

TEST_F(CoinRuns, OneCoinManagerListensForTheWholeRun) {
    OpenBattle();
    const CoinManager* first = &coins();
    for (int battle = 0; battle < 3; ++battle) {
        world.LoadScene(battle % 2 ? "Gameplay" : "Menu");
        Frame();
    }
    LoadBattle();
    EXPECT_EQ(&coins(), first);
    Defeat(1);  // heard once, not once per scene it lived through
    EXPECT_EQ(coins().coins, 10);
    EXPECT_EQ(world.FindObjectsOfType<EventManager>().size(), 1u);
}

TEST_F(CoinRuns, ALaterCoinManagerRemovesItsWholeObject) {
    OpenBattle();
    CoinManager& first = coins();
    Defeat(2);

    // A scene that brings its own copy of the kept managers.
    SceneObject& copy = world.CreateObject("Managers");
    EventManager& secondHub = copy.AddComponent<EventManager>();
    copy.AddComponent<CoinManager>();
    EXPECT_FALSE(copy.IsAlive());
    EXPECT_FALSE(secondHub.IsAlive());
    Frame();

    EXPECT_EQ(CoinManager::Instance(), &first);
    EXPECT_EQ(world.FindObjectsOfType<CoinManager>().size(), 1u);
    Defeat(1);
    EXPECT_EQ(first.coins, 30);
    Win();
    EXPECT_EQ(Banked(), 30);
}

}  // namespace
}  // namespace dh::testing
