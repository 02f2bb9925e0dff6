// Nothing of a battle runs while the player cannot see it: whatever covers a running battle (the
// app going to the background, a timed splash, a full-screen ad), even during the menu's loading
// screen, leaves it paused until the player resumes; and the first battle's movement tutorial holds
// every enemy's attack back while it is up, leaves with the battle's end and cannot move a paused
// game. All on the real menu and battle scenes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/ads/ad_network.h"
#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/ui_driver.h"
#include "player/player.h"
#include "presentation/game_ui_manager.h"
#include "presentation/menu.h"
#include "presentation/tutorial_manager.h"
#include "scenes/game_scenes.h"
#include "services/qx_ad_manager.h"
#include "services/qx_event_manager.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kPauseButton = "Battle Canvas/Gameplay Panel/Pause Button";
constexpr const char* kResumeButton = "Battle Canvas/Pause Panel/Resume Button";
constexpr const char* kTutorialStart = "Tutorial Canvas/Tutorial/Start Panel/Start Button";

// Every ad is ready, and showing one changes nothing here.
class ReadyAds : public AdNetwork {
  public:
    int shown = 0;
    bool IsAdReady(AdKind, std::string_view) override { return true; }
    void ShowAd(AdKind, std::string_view) override { ++shown; }
    void ShowBanner(std::string_view) override {}
    void HideBanner(std::string_view) override {}
};

// One run of the game's scenes, with ads that are always ready once attached.
struct BattleRun {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 6};
    ReadyAds ads;

    void OpenBattle(bool tutorialSeen = true) {
        if (tutorialSeen) prefs.SetInt(kTutorialShownKey, 1);
        RegisterGameScenes(world);
        world.OpenFirstScene(kGameplaySceneName);
        Run(0.1f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world.Step(kFrame);
    }
    bool Paused() {
        const GameUIManager* ui = GameUIManager::Instance();
        return ui && ui->pausePanel->activeSelf() && world.time().timeScale() == 0;
    }
    Player& player() { return *LevelManager::Instance()->playerObject->GetComponent<Player>(); }
    void AttachReadyAds() {
        QXAdManager* ad = QXAdManager::Instance();
        ASSERT_NE(ad, nullptr);
        ad->sdkLoaded = ad->enableAds = ad->enableInterstitialAds = ad->enableRewardedAds =
            ad->enableAppOpenAds = true;
        ad->AttachNetwork(&ads);
    }
    bool AnyEnemyAttacking() {
        for (const Ref<Enemy>& e : EnemyManager::Instance()->enemies)
            if (e && e->isAttacking) return true;
        return false;
    }
    // Runs up to `seconds`; true as soon as an enemy attacks.
    bool AnEnemyAttacksWithin(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            world.Step(kFrame);
            if (AnyEnemyAttacking()) return true;
        }
        return false;
    }
};

struct Cover {
    const char* name;
    std::function<void(BattleRun&)> apply;
};

const Cover kCovers[] = {
    {"the app goes to the background and comes back",
     [](BattleRun& b) {
         InputSystem::Of(b.world).QueueApplicationPause(true);
         b.world.Step(kFrame);
         InputSystem::Of(b.world).QueueApplicationPause(false);
     }},
    {"a timed splash",
     [](BattleRun&) { QXEventManager::Instance()->ShowSplashScreenForInterval.Invoke(5.0f); }},
    {"an interstitial ad",
     [](BattleRun& b) {
         b.AttachReadyAds();
         QXAdManager::Instance()->ShowInterstitialAd();
     }},
    {"a rewarded ad",
     [](BattleRun& b) {
         b.AttachReadyAds();
         QXAdManager::Instance()->ShowRewardedAd([](bool) {});
     }},
};

TEST(BattleCover, WhateverCoversARunningBattlePausesItUntilThePlayerResumes) {
    for (const Cover& cover : kCovers) {
        SCOPED_TRACE(cover.name);
        BattleRun run;
        run.OpenBattle();
        ASSERT_FALSE(run.Paused());
        cover.apply(run);
        run.Run(0.5f);
        ASSERT_TRUE(run.Paused());
        const Vec3 before = run.player().transform().position();
        const double gameTime = run.world.time().time();
        run.Run(10);
        EXPECT_TRUE(run.Paused()) << "stays paused by itself";
        EXPECT_EQ(run.world.time().time(), gameTime) << "no game time passes";
        EXPECT_EQ(run.player().transform().position(), before);
        EXPECT_FALSE(run.AnyEnemyAttacking());
        TapControl(run.world, kResumeButton);
        run.Run(0.1f);
        EXPECT_FALSE(run.Paused());
        EXPECT_EQ(run.world.time().timeScale(), 1);
    }
}

// The app leaves the foreground during the menu's loading screen: the battle opens paused.
TEST(BattleCover, ACoverDuringTheLoadingScreenOpensTheBattlePaused) {
    BattleRun run;
    run.prefs.SetInt(kTutorialShownKey, 1);
    RegisterGameScenes(run.world);
    run.world.OpenFirstScene(kMenuSceneName);
    run.Run(0.1f);
    ASSERT_NE(Menu::Instance(), nullptr);
    Menu::Instance()->StartGame();
    run.Run(1);
    InputSystem::Of(run.world).QueueApplicationPause(true);
    run.world.Step(kFrame);
    InputSystem::Of(run.world).QueueApplicationPause(false);
    run.Run(3);
    ASSERT_NE(LevelManager::Instance(), nullptr) << "the battle has loaded";
    EXPECT_TRUE(run.Paused());
    const double gameTime = run.world.time().time();
    run.Run(5);
    EXPECT_EQ(run.world.time().time(), gameTime);
    TapControl(run.world, kResumeButton);
    run.Run(0.1f);
    EXPECT_FALSE(run.Paused());
}

// A cover after the battle has ended does not pause: the end panel is what the player sees.
TEST(BattleCover, ACoverAfterTheEndLeavesTheEndPanelAlone) {
    BattleRun run;
    run.OpenBattle();
    EventManager::Instance()->OnBattleLost.Invoke();
    InputSystem::Of(run.world).QueueApplicationPause(true);
    run.world.Step(kFrame);
    InputSystem::Of(run.world).QueueApplicationPause(false);
    run.Run(3);
    EXPECT_FALSE(run.Paused());
    EXPECT_TRUE(GameUIManager::Instance()->defeatPanel->activeSelf());
}

// The first battle: while the overlay is up nobody attacks the player; once it is closed they do.
TEST(BattleTutorial, HoldsEveryEnemyBackWhileTheOverlayIsUp) {
    BattleRun run;
    run.OpenBattle(/*tutorialSeen=*/false);
    TutorialManager* tutorial = run.world.FindObjectOfType<TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->tutorial->activeSelf());
    EXPECT_FALSE(run.AnEnemyAttacksWithin(30)) << "an enemy attacked under the tutorial";
    EXPECT_TRUE(tutorial->tutorial->activeSelf());
    EXPECT_EQ(run.player().currentHealth, run.player().maxHealth);
    SetJoystickDeflection(run.world, {0.3f, 0});
    run.Run(0.1f);
    SetJoystickDeflection(run.world, {0, 0});
    ASSERT_FALSE(tutorial->tutorial->activeSelf());
    EXPECT_TRUE(run.AnEnemyAttacksWithin(30)) << "the enemies fight once the tutorial has gone";
}

TEST(BattleTutorial, LeavesWithTheEndOfTheBattle) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        BattleRun run;
        run.OpenBattle(/*tutorialSeen=*/false);
        TutorialManager* tutorial = run.world.FindObjectOfType<TutorialManager>();
        ASSERT_TRUE(tutorial->tutorial->activeSelf());
        if (won)
            EventManager::Instance()->OnBattleWon.Invoke();
        else
            EventManager::Instance()->OnBattleLost.Invoke();
        run.Run(3);
        EXPECT_FALSE(tutorial->tutorial->activeSelf());
    }
}

// Paused over the tutorial, its Start button moves nothing: no slow motion replaces the pause.
TEST(BattleTutorial, StartDoesNothingWhileTheGameIsPaused) {
    BattleRun run;
    run.OpenBattle(/*tutorialSeen=*/false);
    TutorialManager* tutorial = run.world.FindObjectOfType<TutorialManager>();
    TapControl(run.world, kPauseButton);
    run.Run(0.1f);
    ASSERT_TRUE(run.Paused());
    const double gameTime = run.world.time().time();
    TapControl(run.world, kTutorialStart);
    run.Run(2);
    EXPECT_TRUE(run.Paused());
    EXPECT_EQ(run.world.time().time(), gameTime);
    EXPECT_FALSE(tutorial->firstGesture->activeSelf());
    TapControl(run.world, kResumeButton);
    run.Run(0.1f);
    EXPECT_FALSE(run.Paused());
    TapControl(run.world, kTutorialStart);
    run.Run(0.1f);
    EXPECT_TRUE(tutorial->firstGesture->activeSelf()) << "once resumed the button works";
    EXPECT_FLOAT_EQ(run.world.time().timeScale(), kTutorialTimeScale);
}

}  // namespace
}  // namespace dh
