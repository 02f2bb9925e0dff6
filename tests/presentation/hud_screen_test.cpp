// The battle screen's texts, pause and resume, and the end panels' timing.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "hud_fixture.h"
#include "platform/prefs/key_value_store.h"

namespace dh::testing {
namespace {

using BattleScreen = HudFixture;

// Each pass of the loop reloads the battle and then steps twice: one frame for the load to take
// effect, one for the new screen to run and fill its text. The stored index counts from zero, so 2
// must read "Level 3".
TEST_F(BattleScreen, LevelNumberIsTheSavedIndexPlusOne) {
    OpenBattle();
    EXPECT_EQ(Text(ui().levelsText), "Level 1");  // nothing stored
    for (const auto& [stored, text] : {std::pair{0, "Level 1"}, std::pair{2, "Level 3"}}) {
        prefs.SetInt("CurrentLevel", stored);
        world.LoadScene("Gameplay");
        Frame();
        Frame();
        EXPECT_EQ(Text(ui().levelsText), text) << stored;
    }
}

TEST_F(BattleScreen, CountersAndCoinTextsReadExactly) {
    OpenBattle();
    // The setters are called directly, so the wording is checked without fighting waves or earning
    // coins.
    ui().UpdateWavesText(2, 5);
    ui().UpdateCoins(30);
    ui().SetEndPanelCoinsText(40);
    EXPECT_EQ(Text(ui().wavesText), "Wave: 2/5");
    EXPECT_EQ(Text(ui().currentCoinsText), "30");
    EXPECT_EQ(Text(ui().endPanelCoinsText), "Coins Earned: 40");
    ui().SetEndPanelCoinsText(0);
    EXPECT_EQ(Text(ui().endPanelCoinsText), "Coins Earned: 0");
}

TEST_F(BattleScreen, InBattleOnlyTheGameplayPanelShowsWithTheKickButton) {
    OpenBattle();
    EXPECT_TRUE(Shown(ui().gameplayPanel));
    EXPECT_TRUE(ui().kickButton->gameObject().activeInHierarchy());
    // The earned-coins text is checked separately below because it is shown and hidden as an
    // object of its own.
    for (const ObjectRef& hidden : {ui().pausePanel, ui().victoryPanel, ui().defeatPanel})
        EXPECT_FALSE(Shown(hidden)) << hidden->name();
    EXPECT_FALSE(ui().endPanelCoinsText->gameObject().activeInHierarchy());
}

// Counts the pause events of the hub and notes the time scale and the pause panel as each arrives.
class PauseListener : public Component {
  public:
    int paused = 0, resumed = 0;
    // Starts at a value that none of the checks expect, so an event that never arrived cannot pass
    // for a scale of 0 or 1.
    float scaleHeard = -1;
    bool panelHeard = false;
    void Start() override {
        EventManager::Instance()->OnGamePaused.AddListener(this, &PauseListener::Paused);
        EventManager::Instance()->OnGameResumed.AddListener(this, &PauseListener::Resumed);
    }
    void Paused() {
        ++paused;
        Note();
    }
    void Resumed() {
        ++resumed;
        Note();
    }

  private:
    void Note() {
        scaleHeard = world().time().timeScale();
        const SceneObject* panel = GameUIManager::Instance()->pausePanel.Get();
        panelHeard = panel && panel->activeSelf();
    }
};

TEST_F(BattleScreen, PauseStopsTimeBehindItsPanelAndResumeRestartsIt) {
    OpenBattle();
    PauseListener& heard = world.CreateObject("Listener").AddComponent<PauseListener>();
    // Gives the listener's Start a frame in which to subscribe before the pause is tapped.
    Frame();

    Tap("pause");
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_EQ(heard.paused, 1);
    // The pause is announced first, while the game still runs and before the panel shows.
    EXPECT_EQ(heard.scaleHeard, 1);
    EXPECT_FALSE(heard.panelHeard);
    EXPECT_TRUE(Shown(ui().pausePanel));
    EXPECT_TRUE(Shown(ui().gameplayPanel));

    // The panel lies over the controls: a tap on the attack button does not reach it.
    int attacks = 0;
    ui().attackButton->onClick.AddListener([&] { ++attacks; });
    Tap("attack");
    EXPECT_EQ(attacks, 0);

    Tap("resume");
    EXPECT_EQ(world.time().timeScale(), 1);
    // This count shows that Note ran again, so the values below are fresh. Announced too early,
    // the resume would have noted scale 0 and a visible panel.
    EXPECT_EQ(heard.resumed, 1);
    EXPECT_FALSE(Shown(ui().pausePanel));
    // The resume is announced last, with the game running again and the panel gone.
    EXPECT_EQ(heard.scaleHeard, 1);
    EXPECT_FALSE(heard.panelHeard);
    // The same tap now lands, which proves that the earlier miss came from the panel and not from
    // a wrong control name.
    Tap("attack");
    EXPECT_EQ(attacks, 1);
}

struct EndPanelCase {
    bool won;
    // Must stay above zero, because the timing test divides its waits by it.
    float timeScale;  // during the wait
};
std::string CaseName(const EndPanelCase& c) {
    return std::string(c.won ? "Won" : "Lost") + "AtScale" +
           std::to_string(static_cast<int>(c.timeScale * 10));
}
// Test lists show the case by name, not as a dump of the struct's bytes.
void PrintTo(const EndPanelCase& c, std::ostream* os) {
    *os << CaseName(c);
}

struct EndPanels : HudFixture, ::testing::WithParamInterface<EndPanelCase> {
    void End() { GetParam().won ? hub().OnBattleWon.Invoke() : hub().OnBattleLost.Invoke(); }
    ObjectRef panel() { return GetParam().won ? ui().victoryPanel : ui().defeatPanel; }
    ObjectRef otherPanel() { return GetParam().won ? ui().defeatPanel : ui().victoryPanel; }
    // The end screen counts as shown only when the panel is up, the gameplay panel is gone and the
    // coins text is visible, so a half-made switch fails.
    bool EndPanelShown() {
        return Shown(panel()) && !Shown(ui().gameplayPanel) &&
               ui().endPanelCoinsText->gameObject().activeInHierarchy();
    }
};

TEST_P(EndPanels, ShowTwoSecondsOfGameTimeAfterTheEnd) {
    OpenBattle();
    const float scale = GetParam().timeScale;
    End();
    world.time().SetTimeScale(scale);
    // Dividing by the scale turns game time into real time. At 0.3 this is 380 frames, worth 1.9 s
    // of game time; the 40 frames further down bring it to 2.1 s.
    RunFor(1.9f / scale);
    EXPECT_FALSE(Shown(panel()));
    EXPECT_TRUE(Shown(ui().gameplayPanel));
    RunFor(0.2f / scale);
    EXPECT_TRUE(EndPanelShown());
    EXPECT_FALSE(Shown(otherPanel()));
}

TEST_P(EndPanels, WaitWhilePaused) {
    OpenBattle();
    End();
    RunFor(1);
    Tap("pause");
    RunFor(5);
    EXPECT_FALSE(Shown(panel()));
    Tap("resume");
    // The second before the pause still counts: 1 + 0.9 s, plus a frame for each tap, stays just
    // under two seconds. The 5 s spent paused must add nothing.
    RunFor(0.9f);
    EXPECT_FALSE(Shown(panel()));
    RunFor(0.2f);
    EXPECT_TRUE(EndPanelShown());
}

TEST_P(EndPanels, LevelLoadReturnsToTheBattle) {
    OpenBattle();
    End();
    RunFor(2.1f);
    ASSERT_TRUE(EndPanelShown());
    hub().OnLevelLoad.Invoke();
    // No frame runs after the event, so the panels must switch inside the call itself.
    EXPECT_FALSE(Shown(panel()));
    EXPECT_TRUE(Shown(ui().gameplayPanel));
    EXPECT_FALSE(ui().endPanelCoinsText->gameObject().activeInHierarchy());
}

// Only the timing test reads the scale; the other two run at normal speed in all four cases.
INSTANTIATE_TEST_SUITE_P(WonOrLost, EndPanels,
                         ::testing::Values(EndPanelCase{true, 1}, EndPanelCase{false, 1},
                                           EndPanelCase{true, 0.3f}, EndPanelCase{false, 0.5f}),
                         [](const auto& test) { return CaseName(test.param); });

}  // namespace
}  // namespace dh::testing
