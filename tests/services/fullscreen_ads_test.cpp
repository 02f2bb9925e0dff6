// Interstitial and rewarded requests: what is reported, what reaches the network, and which
// callback hears a rewarded result.

#include <chrono>
#include <vector>

#include <gmock/gmock.h>

#include "service_fixture.h"

namespace dh::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The services run but no ad is ready. A test that needs one calls SetReady first, so the plain
// case is a request that fails.
struct FullscreenAdsTest : ServiceFixture {
    void SetUp() override {
        ServiceFixture::SetUp();
        StartServices();
    }
};

TEST_F(FullscreenAdsTest, ReadyInterstitialIsReportedShownAndStamped) {
    network.SetReady(AdKind::Interstitial, true);
    // Time has to move on from the start date, or the stamp made by the ad would equal the one
    // from the manager's creation and the last check could not tell them apart.
    Frames(120);  // two seconds
    ads->ShowInterstitialAd();
    EXPECT_THAT(Reports(), ElementsAre("clicked interstitial inter-1", "show interstitial inter-1"));
    EXPECT_THAT(network.calls(),
                ElementsAre("IsAdReady(interstitial, inter-1)", "ShowAd(interstitial, inter-1)"));
    EXPECT_EQ(ads->lastAdTime, WorldLocalTime(world));
    EXPECT_GT(ads->lastAdTime, LocalTime(kWorldStartDate));
}

// The network is asked whether an ad is ready but gets no ShowAd. The stamp stays put, so a failed
// request does not lengthen the cooldown for app-open ads.
TEST_F(FullscreenAdsTest, InterstitialNotReadyIsReportedFailedAndLeavesLastAdTime) {
    const LocalTime before = ads->lastAdTime;
    Frames(60);
    ads->ShowInterstitialAd();
    EXPECT_THAT(Reports(), ElementsAre("clicked interstitial inter-1", "failed_show interstitial inter-1"));
    EXPECT_THAT(network.calls(), ElementsAre("IsAdReady(interstitial, inter-1)"));
    EXPECT_EQ(ads->lastAdTime, before);
}

// The callback runs inside ShowRewardedAd, after both reports. Callers must have their state ready
// before the call, since the answer may come before it returns.
TEST_F(FullscreenAdsTest, RewardedNotReadyAnswersFalseBeforeReturning) {
    std::vector<bool> results;
    ads->ShowRewardedAd([&](bool granted) {
        // By now both reports are out.
        EXPECT_EQ(analytics.events().size(), 2u);
        results.push_back(granted);
    });
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(Reports(),
                ElementsAre("clicked rewarded_video rewarded-1", "failed_show rewarded_video rewarded-1"));
    // The callback is gone once answered, so a late report cannot call it a second time.
    EXPECT_FALSE(ads->OnRewarded);
}

// SendRewardStatus is called by hand here in place of the network's reports. The first status uses
// up the callback, so the close that follows a reward does not turn it into a refusal.
TEST_F(FullscreenAdsTest, ReadyRewardedWaitsForTheResultAndDeliversItOnce) {
    network.SetReady(AdKind::Rewarded, true);
    std::vector<bool> results;
    ads->ShowRewardedAd([&](bool granted) { results.push_back(granted); });
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(Reports(),
                ElementsAre("clicked rewarded_video rewarded-1", "show rewarded_video rewarded-1"));
    EXPECT_THAT(network.calls(),
                ElementsAre("IsAdReady(rewarded, rewarded-1)", "ShowAd(rewarded, rewarded-1)"));
    EXPECT_EQ(ads->lastAdTime, WorldLocalTime(world));

    ads->SendRewardStatus(true);   // reward granted
    ads->SendRewardStatus(false);  // then the close: finds no callback
    EXPECT_THAT(results, ElementsAre(true));
}

// Only one callback is held at a time. The first one is dropped without any answer, not even
// false, so a caller cannot count on hearing back once another request is made.
TEST_F(FullscreenAdsTest, SecondRequestReplacesTheWaitingCallback) {
    std::vector<int> heard;
    network.SetReady(AdKind::Rewarded, true);
    ads->ShowRewardedAd([&](bool) { heard.push_back(1); });
    network.SetReady(AdKind::Rewarded, true);
    ads->ShowRewardedAd([&](bool) { heard.push_back(2); });
    ads->SendRewardStatus(true);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(FullscreenAdsTest, RefusedRequestAnswersOnlyTheEarlierWaitingCallback) {
    std::vector<int> heard;
    network.SetReady(AdKind::Rewarded, true);
    // The tens digit names the request and the last digit the result, so 10 is the first request
    // answered with false and 21 would be the second answered with true.
    ads->ShowRewardedAd([&](bool granted) { heard.push_back(granted ? 11 : 10); });
    ads->enableAds = false;
    // The refused request sends false to whichever callback is waiting, which gives 10, and never
    // stores its own. The status sent afterwards finds no callback, so neither 11 nor 21 appears.
    ads->ShowRewardedAd([&](bool granted) { heard.push_back(granted ? 21 : 20); });
    EXPECT_THAT(heard, ElementsAre(10));
    ads->SendRewardStatus(true);
    EXPECT_THAT(heard, ElementsAre(10));
}

// The manager must let go of a callback before running it. If it cleared OnRewarded afterwards, it
// would wipe the callback stored by the inner request, and the 21 would never be heard.
TEST_F(FullscreenAdsTest, RequestMadeFromInsideACallbackKeepsItsOwnCallback) {
    std::vector<int> heard;
    ads->ShowRewardedAd([&](bool) {
        heard.push_back(1);
        network.SetReady(AdKind::Rewarded, true);  // try again; this time an ad is ready
        ads->ShowRewardedAd([&](bool granted) { heard.push_back(granted ? 21 : 20); });
    });
    EXPECT_THAT(heard, ElementsAre(1));
    ASSERT_TRUE(ads->OnRewarded);
    ads->SendRewardStatus(true);
    EXPECT_THAT(heard, ElementsAre(1, 21));
}

TEST_F(FullscreenAdsTest, InjectedClockDecidesLastAdTime) {
    LocalTime now = LocalTime(kWorldStartDate) + std::chrono::hours(5);
    SceneObject& o = world.CreateObject("clocked");
    // The clock holds a reference to now, so moving that variable moves the manager's time. The
    // five-hour offset keeps it apart from the world's own clock.
    auto& clocked = o.AddComponent<QXAdManager>([&] { return now; });
    EXPECT_EQ(clocked.lastAdTime, now);
    EXPECT_NE(QXAdManager::Instance(), &clocked);  // the live manager stays the instance
    // The fixture started only its own manager, so this one has to be given its network, settings
    // and loaded flag by hand before it will show an ad.
    clocked.AttachNetwork(&network);
    clocked.ApplySettings(Settings());
    clocked.sdkLoaded = true;
    network.SetReady(AdKind::Interstitial, true);
    now += std::chrono::seconds(30);
    clocked.ShowInterstitialAd();
    EXPECT_EQ(clocked.lastAdTime, now);
}

}  // namespace
}  // namespace dh::testing
