// What one battle earns and banks.

#include <gtest/gtest.h>

#include "coin_fixture.h"
#include "platform/prefs/key_value_store.h"

namespace dh::testing {
namespace {

using BattleCoins = CoinFixture;

TEST_F(BattleCoins, AWonBattleBanksTenPerDefeatedEnemy) {
    struct Case {
        int stored;  // -1: absent
        int defeated;
        int banked;
        const char* endText;
    };
    // The saved balance and the battle's coins add up: 100 + 4 * 10 = 140, while the end text
    // names only the 40 just earned.
    for (const Case& c : {Case{-1, 3, 30, "Coins Earned: 30"}, Case{100, 4, 140, "Coins Earned: 40"},
                          Case{70, 0, 70, "Coins Earned: 0"}}) {
        SCOPED_TRACE(c.endText);
        // Every case runs in a world of its own, but all of them share the fixture's preferences.
        World run{{log, prefs}, 5};
        // Removes what the previous case banked. The balance has to be in place before the scene
        // builds its coin manager.
        prefs.DeleteKey("Coins");
        if (c.stored >= 0) prefs.SetInt("Coins", c.stored);
        run.RegisterScene("Gameplay", BuildCoinBattle);
        run.OpenFirstScene("Gameplay");
        run.Step(kFrame);

        // An absent balance reads as 0, the same as an empty purse.
        EXPECT_EQ(CoinManager::Instance()->GetTotalCoins(), c.stored < 0 ? 0 : c.stored);
        Defeat(c.defeated);
        Win();
        EXPECT_EQ(Banked(), c.banked);
        EXPECT_EQ(EndPanelText(), c.endText);
        EXPECT_EQ(CoinManager::Instance()->coins, c.defeated * 10);  // shown, not dropped
    }
}

TEST_F(BattleCoins, EveryDefeatShowsTheBattlesCountOnTheCounter) {
    OpenBattle();
    EXPECT_EQ(CounterText(), "0");
    Defeat(1);
    EXPECT_EQ(CounterText(), "10");
    // The count adds up over the battle: 10 from the first defeat and 20 from these two.
    Defeat(2);
    EXPECT_EQ(CounterText(), "30");
    EXPECT_EQ(Banked(), 0);  // nothing is banked before the win
}

TEST_F(BattleCoins, ALostBattleEarnsNothing) {
    prefs.SetInt("Coins", 100);
    OpenBattle();
    Defeat(5);
    Lose();
    EXPECT_EQ(EndPanelText(), "Coins Earned: 0");
    EXPECT_EQ(coins().coins, 0);
    EXPECT_EQ(Banked(), 100);
    EXPECT_EQ(CounterText(), "50");  // zeroing does not rewrite the live counter
    // The text is already written when the loss is raised; whether it can be seen is checked only
    // after 126 frames of 1/60 s.
    RunFor(2.1f);
    EXPECT_TRUE(GameUIManager::Instance()->endPanelCoinsText->gameObject().activeInHierarchy());
}

TEST_F(BattleCoins, AWinAnnouncedTwiceIsBankedOnce) {
    OpenBattle();
    Defeat(2);
    Win();
    Win();
    // Banking on both announcements would leave 40 here.
    EXPECT_EQ(Banked(), 20);
    EXPECT_EQ(EndPanelText(), "Coins Earned: 20");
}

}  // namespace
}  // namespace dh::testing
