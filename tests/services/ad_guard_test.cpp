// The ad operations refuse quietly until the services have started, and the settings decide
// which ad kinds count as switched on.

#include <string>

#include <gmock/gmock.h>

#include "service_fixture.h"

namespace dh::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Analytics and the network are recording fakes here, so a refused operation shows up as an empty
// list. The counter does the same for callbacks, which leave no record of their own.
struct AdGuardTest : ServiceFixture {
    int callbackCalls = 0;

    // Every ad operation the game and the services can call.
    void CallEverything() {
        ads->ShowInterstitialAd();
        // The result is ignored on purpose: a callback answered with false would count as a
        // failure just like one answered with true.
        ads->ShowRewardedAd([this](bool) { ++callbackCalls; });
        ads->ShowBannerAd();
        ads->ShowBannerAdWhenAvailable();
        ads->HideBannerAd();
    }
};

// No settings, network or start-up, only the analytics side. Reporting is switched on so that an
// empty report list shows the ads manager stayed quiet, and not that the reports were dropped on
// the way.
TEST_F(AdGuardTest, UntouchedManagerIsSafeAndSilent) {
    reports->AttachSdk(&analytics);
    reports->UseAnalytics = true;
    CallEverything();
    EXPECT_FALSE(ads->CanShowRewardedAd());
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_THAT(Reports(), IsEmpty());
    // A waiting banner request lives on as a routine, so a count of zero shows the request was
    // refused before it began to wait.
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
}

TEST_F(AdGuardTest, BeforeSdkLoadedNothingReachesNetworkOrAnalytics) {
    AttachServices();
    // Everything that could hold an ad back for want of content is set to ready, so the SDK not
    // having loaded is what stops the calls below.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
        network.SetReady(kind, true);
    ads->IsBannerLoaded = true;
    CallEverything();
    // These frames give a wrongly accepted banner request the chance to wake up and show before
    // the checks.
    Frames(3);
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(network.calls(), IsEmpty());
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
}

TEST_F(AdGuardTest, SdkLoadedWithoutNetworkIsSafe) {
    reports->AttachSdk(&analytics);
    reports->UseAnalytics = true;
    ads->ApplySettings(Settings());
    // The flag is set by hand while no network is attached, a state in which the loaded check
    // passes but there is nothing to call. Each operation has to check for the network as well and
    // send no report without it.
    ads->sdkLoaded = true;
    ads->IsBannerLoaded = true;
    CallEverything();
    EXPECT_FALSE(ads->CanShowRewardedAd());
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_THAT(Reports(), IsEmpty());
}

// The argument is the switch of the ad's own kind. Each of the three conditions is turned off
// alone, and enableAds goes back on before sdkLoaded is cleared so that the last refusal has a
// single cause.
TEST_F(AdGuardTest, GuardNeedsMasterSwitchKindSwitchAndLoadedSdk) {
    StartServices();
    EXPECT_TRUE(ads->AllowedToShowAd(true));
    EXPECT_FALSE(ads->AllowedToShowAd(false));
    ads->enableAds = false;
    EXPECT_FALSE(ads->AllowedToShowAd(true));
    ads->enableAds = true;
    ads->sdkLoaded = false;
    EXPECT_FALSE(ads->AllowedToShowAd(true));
}

// Pointers to members let one loop cover the four kinds. A new kind needs one row that names its
// switch, its ID and the manager's resulting flag.
TEST_F(AdGuardTest, KindIsOnOnlyWithSwitchAndAdUnitId) {
    struct Kind {
        const char* name;
        bool QXAdSettings::*setting;
        std::string QXAdSettings::*id;
        bool QXAdManager::*enabled;
    };
    const Kind kinds[] = {
        {"banner", &QXAdSettings::enableBannerAds, &QXAdSettings::BannerID, &QXAdManager::enableBannerAds},
        {"interstitial", &QXAdSettings::enableInterstitialAds, &QXAdSettings::InterstitialID,
         &QXAdManager::enableInterstitialAds},
        {"rewarded", &QXAdSettings::enableRewardedAds, &QXAdSettings::RewardedID,
         &QXAdManager::enableRewardedAds},
        {"app-open", &QXAdSettings::enableAppOpenAds, &QXAdSettings::AppOpenID,
         &QXAdManager::enableAppOpenAds},
    };
    struct Setting {
        bool on;
        const char* id;
        bool expected;
    };
    // Only the first row, switch on with unit-1, leaves the kind enabled. It also comes first for
    // a reason: the second row then has to turn off a flag that the first one turned on.
    const Setting settings[] = {{true, "unit-1", true}, {true, "", false}, {false, "unit-1", false}};
    for (const Kind& kind : kinds) {
        for (const Setting& setting : settings) {
            // Each round starts from fresh settings, so a change made for one kind cannot leak
            // into the next.
            QXAdSettings s = Settings();
            s.*kind.setting = setting.on;
            s.*kind.id = setting.id;
            ads->ApplySettings(s);
            EXPECT_EQ(ads->*kind.enabled, setting.expected)
                << kind.name << " switch " << setting.on << " id \"" << setting.id << "\"";
        }
    }
}

TEST_F(AdGuardTest, SettingsAreCopied) {
    QXAdSettings s = Settings();
    s.enableAds = false;
    s.BannerPosition = BannerPosition::BottomCenter;
    s.InterstitialRetries = 3;
    s.RewardedRetries = 7;
    ads->ApplySettings(s);
    EXPECT_FALSE(ads->enableAds);
    EXPECT_EQ(ads->bannerAdUnitId, "banner-1");
    EXPECT_EQ(ads->interstitialAdUnitId, "inter-1");
    EXPECT_EQ(ads->rewardedAdUnitId, "rewarded-1");
    EXPECT_EQ(ads->appOpenAdUnitId, "appopen-1");
    EXPECT_EQ(ads->bannerPosition, BannerPosition::BottomCenter);
    // The retries setting becomes the starting value of the manager's running retry counter, not
    // an upper limit. It therefore affects the first delay after a failed load.
    EXPECT_EQ(ads->interRetryAttempts, 3);
    EXPECT_EQ(ads->rewardedRetryAttempts, 7);
}

// An ad is ready, so the refusal comes from the settings alone. The callback is not even told
// false, unlike a request that is allowed but finds no ad ready.
TEST_F(AdGuardTest, RewardedSwitchedOnWithoutIdCountsAsOff) {
    QXAdSettings s = Settings();
    s.RewardedID = "";
    StartServices(s);
    network.SetReady(AdKind::Rewarded, true);
    int calls = 0;
    ads->ShowRewardedAd([&](bool) { ++calls; });
    EXPECT_FALSE(ads->CanShowRewardedAd());
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(network.calls(), IsEmpty());
}

// This query skips the loaded check that guards the show operations, so a true answer does not
// promise that ShowRewardedAd will go through. The two recorded calls show that the network is
// asked each time and the answer is not cached.
TEST_F(AdGuardTest, CanShowRewardedAdAsksTheSdkEvenBeforeItLoaded) {
    AttachServices();
    EXPECT_FALSE(ads->CanShowRewardedAd());
    network.SetReady(AdKind::Rewarded, true);
    EXPECT_TRUE(ads->CanShowRewardedAd());
    EXPECT_THAT(network.calls(),
                ElementsAre("IsAdReady(rewarded, rewarded-1)", "IsAdReady(rewarded, rewarded-1)"));
}

}  // namespace
}  // namespace dh::testing
