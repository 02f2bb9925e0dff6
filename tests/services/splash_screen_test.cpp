// The splash screen: loading mode waits for both services in either order, then the next scene
// takes over; timed mode hides itself after its interval.

#include <gmock/gmock.h>

#include "platform/ui/slider.h"
#include "services/qx_ad_manager.h"
#include "services/qx_splash_screen_manager.h"
#include "startup_fixture.h"

namespace dh::testing {
namespace {

// Drives the splash manager by raising hub events by hand and stepping the world, then checks the
// scene, the bar and the splash object. SplashScreenTest opens the splash scene and leaves it
// waiting, and SplashOrderTest adds a flag for which service reports first. TimedSplashTest and
// NoAdNetworkTest derive from the startup fixture directly, because they need another first scene
// or a changed platform before Open().
struct SplashScreenTest : StartupFixture {
    QXSplashScreenManager* splash = nullptr;
    void SetUp() override {
        // Nothing raises the start events by itself: no stored acceptance and no panel accepted.
        Open();
        splash = world.FindObjectOfType<QXSplashScreenManager>();
        ASSERT_NE(splash, nullptr);
        Seconds(0.1f);
        ASSERT_TRUE(splash->showingSplashScreen);
    }
    // A missing bar reads as -1, which fails the comparisons below instead of crashing on a null
    // pointer.
    float Bar() const { return splash->loadingBar ? splash->loadingBar->value() : -1; }
};

// Five seconds are 301 frames, and the bar may overshoot 0.42 by less than 0.01 in that time.
TEST_F(SplashScreenTest, BarStopsJustPastTheLimitWhileWaiting) {
    Seconds(5);
    EXPECT_GT(Bar(), 0.42f);
    EXPECT_LT(Bar(), 0.42f + 0.01f);
    EXPECT_EQ(world.activeSceneName(), "QX_SplashScreen");
}

struct SplashOrderTest : SplashScreenTest, ::testing::WithParamInterface<bool> {};

TEST_P(SplashOrderTest, WaitsForTheSecondReportThenActivatesSceneOne) {
    QXEventManager* hub = QXEventManager::Instance();
    const bool adsFirst = GetParam();
    (adsFirst ? hub->AdNetworkLoaded : hub->AnalyticsLoaded).Invoke();
    // A full second after one report shows that the splash is really waiting and not just a few
    // frames behind.
    Seconds(1);
    EXPECT_FALSE(splash->SDksReady);
    EXPECT_EQ(Count("AllSDKsLoaded"), 0);
    EXPECT_EQ(world.activeSceneName(), "QX_SplashScreen");
    (adsFirst ? hub->AnalyticsLoaded : hub->AdNetworkLoaded).Invoke();
    // One frame is enough for the combined event and the jump of the bar to 0.95; the scene change
    // is given another half second.
    Frames(1);
    EXPECT_EQ(Count("AllSDKsLoaded"), 1);
    EXPECT_FLOAT_EQ(Bar(), 0.95f);
    Seconds(0.5f);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(world.activeSceneBuildIndex(), 1);
    EXPECT_FALSE(Shown(kSplash));
    EXPECT_FALSE(splash->showingSplashScreen);
}

INSTANTIATE_TEST_SUITE_P(Orders, SplashOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "ads_first" : "analytics_first");
                         });

TEST_F(SplashScreenTest, AppOpenRequestDuringTheLoadingSplashStartsNoTimedSplash) {
    QXEventManager::Instance()->ShowSplashScreenForInterval.Invoke(5);
    // Longer than the 5 seconds asked for, so a timed splash would have hidden itself by now.
    // Neither service has reported, so the loading splash must still be up.
    Seconds(6);
    EXPECT_TRUE(splash->showingSplashScreen);
    EXPECT_TRUE(Shown(kSplash));
}

TEST_F(SplashScreenTest, CrossPromotionIsAskedForInSceneOne) {
    QXEventManager::Instance()->AnalyticsLoaded.Invoke();
    QXEventManager::Instance()->AdNetworkLoaded.Invoke();
    Seconds(1.5f);
    // Stops here if the menu was not reached, as the popup checks would then say nothing about
    // scene one.
    ASSERT_EQ(world.activeSceneName(), "Menu");
    EXPECT_TRUE(crossPromo.showing());
    EXPECT_EQ(crossPromo.timesShown(), 1);
}

struct TimedSplashTest : StartupFixture {};

TEST_F(TimedSplashTest, HidesItselfAfterAboutFiveSeconds) {
    // Starting in the menu means no loading splash is in the way of the timed one.
    Open("Menu");
    Frames(1);
    auto* splash = world.FindObjectOfType<QXSplashScreenManager>();
    ASSERT_NE(splash, nullptr);
    QXEventManager::Instance()->ShowSplashScreenForInterval.Invoke(5);
    // No frame is stepped after the request, so the splash has to appear within the call itself.
    ASSERT_TRUE(Shown(kSplash));
    // 4.9 seconds come to 295 frames, about 4.92 s; the 13 frames of the later 0.2 bring the total
    // to about 5.13 s, so the two checks lie on either side of the 5 second mark.
    Seconds(4.9f);
    EXPECT_TRUE(Shown(kSplash));
    EXPECT_GT(splash->loadingBar->value(), 0.95f);
    Seconds(0.2f);
    EXPECT_FALSE(Shown(kSplash));
    EXPECT_FALSE(splash->showingSplashScreen);
}

}  // namespace
}  // namespace dh::testing

namespace dh::testing {
namespace {

// A host that hands the services no ad network: the ad SDK can never report.
struct NoAdNetworkTest : StartupFixture {};

TEST_F(NoAdNetworkTest, LoadingSplashWaitsForAnalyticsOnly) {
    // Must come before Open(), since the fixture's constructor has already handed over the
    // simulated network.
    platform.ads = nullptr;
    // Stands for an acceptance stored by an earlier run, so the services start although nothing
    // here presses the panel's button.
    prefs.SetInt("START_POLICY_SHOWN", 1);
    Open();
    Seconds(1);
    // The menu is reached with no ad report at all, so the splash cannot have been waiting for
    // one.
    EXPECT_EQ(Count("AdNetworkLoaded"), 0);
    EXPECT_EQ(world.activeSceneName(), "Menu");
}

// An ad network that never reports that it started: once the services have been started, the
// splash waits a bounded time and then lets the game in; the network's report, when it comes at
// last, still starts the ads. The first-run panel is not a service that has failed to start: the
// splash waits for the player's answer however long it takes.
struct SlowAdNetworkTest : StartupFixture {};

TEST_F(SlowAdNetworkTest, TheSplashMovesOnAfterABoundedWaitAndAdsMayStillArrive) {
    network.config().initLatency = 60;
    prefs.SetInt("START_POLICY_SHOWN", 1);
    Open();
    Seconds(2);
    EXPECT_EQ(world.activeSceneName(), "QX_SplashScreen") << "a short wait is still a wait";
    Seconds(8);
    EXPECT_EQ(Count("AdNetworkLoaded"), 0);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_FALSE(Shown(kSplash));
    Seconds(55);
    EXPECT_EQ(Count("AdNetworkLoaded"), 1);
    EXPECT_TRUE(QXAdManager::Instance()->sdkLoaded);
}

TEST_F(SplashScreenTest, TheFirstRunPanelIsWaitedForWithoutLimit) {
    Seconds(30);
    EXPECT_EQ(world.activeSceneName(), "QX_SplashScreen");
}

}  // namespace
}  // namespace dh::testing
