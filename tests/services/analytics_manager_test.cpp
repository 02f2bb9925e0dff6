// Reports reach the analytics SDK only while analytics runs with consent.

#include <gmock/gmock.h>

#include "service_fixture.h"

namespace dh::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct AnalyticsManagerTest : ServiceFixture {
    // One call of each report method, in a fixed order that the expected list below repeats.
    void SendAllReports() {
        reports->SendLevelStartEvent("Level 3 (SceneObject)");
        reports->SendLevelCompleteEvent("2");
        reports->SendLevelFailEvent("Level 3 (SceneObject)");
        reports->SendAdClickEvent(AnalyticsAdType::Interstitial);
        reports->SendShowAdEvent(AnalyticsAdType::OfferWall);
        reports->SendAdFailedEvent(AnalyticsAdType::Banner);
        reports->SendAdRewardedGrantedEvent();
    }
};

TEST_F(AnalyticsManagerTest, ReportsFollowUseAnalytics) {
    reports->AttachSdk(&analytics);
    // The settings supply the ad unit IDs that the ad reports carry, such as inter-1. Applying
    // them does not switch reporting on, as the empty list below shows.
    reports->ApplySettings(Settings());
    SendAllReports();
    EXPECT_THAT(Reports(), IsEmpty());

    reports->UseAnalytics = true;
    SendAllReports();
    // The list holds one batch although two were sent, so reports made while analytics is off are
    // dropped and not kept for later.
    EXPECT_THAT(Reports(),
                ElementsAre("start Level 3 (SceneObject)", "complete 2", "fail Level 3 (SceneObject)",
                            "clicked interstitial inter-1", "show offer_wall appopen-1",
                            "failed_show banner banner-1", "reward_received rewarded_video rewarded-1"));

    // Consent withdrawn, then given again.
    analytics.Clear();
    reports->UseAnalytics = false;
    SendAllReports();
    EXPECT_THAT(Reports(), IsEmpty());
    reports->UseAnalytics = true;
    reports->SendLevelStartEvent("Level 4 (SceneObject)");
    // Nothing sent during the withdrawal turns up after consent returns; only the new report does.
    EXPECT_THAT(Reports(), ElementsAre("start Level 4 (SceneObject)"));
}

TEST_F(AnalyticsManagerTest, AdEventsNameTheAdSdk) {
    reports->AttachSdk(&analytics);
    reports->UseAnalytics = true;
    reports->SendAdClickEvent(AnalyticsAdType::RewardedVideo);
    // A fatal check, because the next line reads the first event and must not run on an empty
    // list.
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].adSdkName, QXAnalyticsManager::kAdSdkName);
}

TEST_F(AnalyticsManagerTest, WithoutSdkReportsAreDropped) {
    // Reporting is on, so the missing SDK is the only thing left to stop the calls.
    reports->UseAnalytics = true;
    SendAllReports();  // nothing to send to; must simply return
    EXPECT_EQ(reports->sdk(), nullptr);
}

}  // namespace
}  // namespace dh::testing
