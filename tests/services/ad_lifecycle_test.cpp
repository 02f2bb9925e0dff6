// The ads manager's life cycle on the simulated network: start-up, loading, retries, the SDK's
// reports and app-open ads on return to the foreground.

#include <chrono>

#include <gmock/gmock.h>

#include "startup_fixture.h"

namespace dh::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace std::chrono_literals;

// Runs the ads manager against a simulated network and checks the calls that reach the network,
// the ad events analytics records and the state the manager keeps. StartServices stores the
// accepted panel and the consent, opens the first scene and then fetches the manager, so ads stays
// null until a test has called it. Time moves when a test steps the world, and the network's
// answers arrive in those later frames. Tests that care about one phase clear the recorded calls
// or events first, so that what start-up left behind is not counted.
struct AdLifecycleTest : StartupFixture {
    QXAdManager* ads = nullptr;

    // A later run (the first-run panel was accepted before), services started and ads loaded.
    void StartServices(float seconds = 3) {
        prefs.SetInt("START_POLICY_SHOWN", 1);
        prefs.SetInt("HAS_CONSENT", 1);
        Open();
        ads = QXAdManager::Instance();
        Seconds(seconds);
    }
    std::vector<std::string> AdReports() const {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : analytics.events())
            if (e.kind == AnalyticsEvent::Kind::Ad)
                out.push_back(std::string(AdActionName(e.action)) + " " +
                              std::string(AnalyticsAdTypeName(e.adType)));
        return out;
    }
};

TEST_F(AdLifecycleTest, AdsSwitchedOffNeverStartTheSdk) {
    prefs.SetInt("START_POLICY_SHOWN", 1);
    Open();
    // Changed after Open but before any time passes: the services start about a tenth of a second
    // into the run, so the switch is in place when they do.
    Qarvex::QXSDK::Settings().enableAds = false;
    Seconds(3);
    EXPECT_EQ(Count("InitializeServices"), 1);
    EXPECT_TRUE(network.calls().empty());
    EXPECT_EQ(Count("AdNetworkLoaded"), 0);
    EXPECT_EQ(world.activeSceneName(), "Menu")
        << "the loading splash does not wait for an ad SDK that never starts";
}

TEST_F(AdLifecycleTest, StartUpOrderAndReportsArriveInLaterFrames) {
    // A tenth of a second is enough for the services to start, but well short of the network's one
    // second of latency.
    StartServices(0.1f);
    // ElementsAre pins the order as well as the content: consent and key must be with the network
    // before it is initialised.
    EXPECT_THAT(network.calls(), ElementsAre("SetHasUserConsent(true)", "SetSdkKey()", "Initialize()"));
    EXPECT_FALSE(ads->sdkLoaded) << "the initialised report comes later";
    Seconds(1.05f);  // the network's start-up latency
    EXPECT_TRUE(ads->sdkLoaded);
    EXPECT_EQ(Count("AdNetworkLoaded"), 1);
    EXPECT_THAT(network.calls(), Contains("CreateBanner(duelhall-banner, 7)"));
    EXPECT_THAT(network.calls(), Contains("SetBannerExtraParameter(duelhall-banner, adaptive_banner, true)"));
    EXPECT_EQ(Calls("LoadAd"), 0) << "full-screen ads load one second after the SDK is ready";
    // The clock goes from about 1.15 s to 2.2 s, past the point one second after the initialised
    // report at which the full-screen loads are due.
    Seconds(1.05f);
    EXPECT_THAT(network.calls(), Contains("LoadAd(interstitial, duelhall-interstitial)"));
    EXPECT_THAT(network.calls(), Contains("LoadAd(rewarded, duelhall-rewarded)"));
    EXPECT_THAT(network.calls(), Contains("LoadAd(app_open, duelhall-app-open)"));
    Seconds(1);
    EXPECT_TRUE(ads->IsBannerLoaded);
    EXPECT_TRUE(network.bannerVisible("duelhall-banner")) << "shown at load with showBannerAdAtStart";
}

TEST_F(AdLifecycleTest, RetryDelayDoublesUpToSixtyFourSeconds) {
    // The delay is 2 to the power n, held at 64: n = 5 gives 32, n = 6 gives 64, and n = 7 stays
    // at 64 instead of 128. The rows for 10 and 11 cover the counts reached right after start-up.
    const std::pair<int, float> table[] = {{1, 2},  {2, 4},  {3, 8},   {4, 16}, {5, 32},
                                           {6, 64}, {7, 64}, {10, 64}, {11, 64}};
    for (auto [n, delay] : table) EXPECT_EQ(QXAdManager::RetryDelay(n), delay) << "n = " << n;
}

TEST_F(AdLifecycleTest, FailedLoadsWaitSixtyFourSecondsBeforeTheFirstSuccessThenTwoFourEight) {
    network.SetFillRate(AdKind::Interstitial, 0);
    // No time passes here, so the first load request falls inside the first call of gaps.
    StartServices(0);
    // Game seconds between one interstitial load request and the next, over the next `loads`.
    auto gaps = [&](int loads) {
        std::vector<float> out;
        double last = -1;
        // Requests made before the call are left out. The first one seen just sets the starting
        // time, so n gaps take n + 1 requests.
        int seen = Calls("LoadAd(interstitial");
        // The frame limit, 5000 s of game time, ends the loop if requests stop coming. The list is
        // then too short, and the size checks after the calls report it.
        for (int frame = 0; frame < 100000 && static_cast<int>(out.size()) < loads; ++frame) {
            world.Step(0.05f);
            if (Calls("LoadAd(interstitial") == seen) continue;
            seen = Calls("LoadAd(interstitial");
            if (last >= 0) out.push_back(static_cast<float>(world.time().time() - last));
            last = world.time().time();
        }
        return out;
    };
    // Each gap is the load's latency (0.5 s) and the retry delay.
    const std::vector<float> first = gaps(2);
    ASSERT_EQ(first.size(), 2u);
    for (float gap : first) EXPECT_NEAR(gap, 64.5f, 0.1f);
    // The third request has just gone out and its answer is still due, so two failures are
    // counted: 10 + 2 = 12.
    EXPECT_EQ(ads->interRetryAttempts, 12) << "the counter starts from the settings' 10";

    network.SetFillRate(AdKind::Interstitial, 1);
    // Covers the worst case: the load under way fails after 0.5 s, the retry waits 64 s and the
    // next load takes 0.5 s, 65 s together.
    Seconds(70, 0.05f);
    EXPECT_EQ(ads->interRetryAttempts, 0) << "a successful load resets the counter";
    network.SetFillRate(AdKind::Interstitial, 0);
    ads->ShowInterstitialAd();  // closing it requests the next one, which fails
    const std::vector<float> after = gaps(3);
    ASSERT_EQ(after.size(), 3u);
    // The count restarts from 0, so the failures bring it to 1, 2 and 3. The waits are 2, 4 and 8
    // s, with 0.5 s of load latency on top.
    EXPECT_NEAR(after[0], 2.5f, 0.1f);
    EXPECT_NEAR(after[1], 4.5f, 0.1f);
    EXPECT_NEAR(after[2], 8.5f, 0.1f);
}

TEST_F(AdLifecycleTest, RewardedResultFollowsTheFirstDecidingReport) {
    struct Case {
        RewardedOutcome outcome;
        std::vector<bool> results;
    };
    for (const Case& c : {Case{RewardedOutcome::Granted, {true}}, Case{RewardedOutcome::ClosedEarly, {false}},
                          Case{RewardedOutcome::DisplayFailed, {false}}}) {
        network.config().rewarded = c.outcome;
        // The services start in the first pass; the later passes go on with the same manager and
        // depend on the rewarded ad it loads after the previous one.
        if (!ads) StartServices();
        Seconds(1);
        ASSERT_TRUE(network.ready(AdKind::Rewarded));
        // Collects whatever the callback delivers, so comparing the whole list also catches a
        // second result for the same ad.
        std::vector<bool> results;
        ads->ShowRewardedAd([&](bool granted) { results.push_back(granted); });
        EXPECT_TRUE(results.empty()) << "the result arrives with a later report";
        Seconds(1);
        EXPECT_EQ(results, c.results) << static_cast<int>(c.outcome);
    }
}

TEST_F(AdLifecycleTest, HiddenBeforeRewardLosesTheReward) {
    StartServices();
    std::vector<bool> results;
    ads->ShowRewardedAd([&](bool granted) { results.push_back(granted); });
    // Drops the start-up's requests, so the rewarded load found at the end must come from the
    // hidden report.
    network.ClearCalls();
    // The reports are injected in the reverse of the usual order: Hidden decides the result as
    // false, and the reward that follows must not call back again.
    network.Report(AdReportSource::Rewarded, AdReportKind::Hidden, "duelhall-rewarded");
    network.Report(AdReportSource::Rewarded, AdReportKind::RewardReceived, "duelhall-rewarded");
    Frames(2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_THAT(network.calls(), Contains("LoadAd(rewarded, duelhall-rewarded)"));
}

struct ResumeCase {
    const char* name;
    std::chrono::milliseconds sinceLastAd;
    // True if the return to the foreground should record any ad event, whether the ad then shows
    // or fails.
    bool attempted;
};

struct AppOpenResumeTest : AdLifecycleTest, ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AppOpenResumeTest, StartsOnlyStrictlyAfterTheCooldown) {
    StartServices();
    analytics.Clear();
    // No frame is stepped between this line and the resume, so the case's distance from the last
    // ad is not stretched by game time.
    ads->lastAdTime = ads->Now() - GetParam().sinceLastAd;
    world.NotifyApplicationPause(true);
    world.NotifyApplicationPause(false);
    EXPECT_EQ(!AdReports().empty(), GetParam().attempted);
}

// The cooldown is 150 s and the comparison is strict: 150 s exactly starts nothing, one
// millisecond more does.
INSTANTIATE_TEST_SUITE_P(Cases, AppOpenResumeTest,
                         ::testing::Values(ResumeCase{"within", 100s, false},
                                           ResumeCase{"exactly_at", 150s, false},
                                           ResumeCase{"just_after", 150001ms, true}),
                         [](const ::testing::TestParamInfo<ResumeCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(AdLifecycleTest, ResumeSoonAfterStartStartsNothing) {
    StartServices();
    analytics.Clear();
    // lastAdTime is left alone here, so the value the manager holds three seconds into the run
    // must itself keep the cooldown closed.
    world.NotifyApplicationPause(false);
    EXPECT_TRUE(AdReports().empty());
}

TEST_F(AdLifecycleTest, ReadyAppOpenShowsBehindATimedSplash) {
    StartServices();
    analytics.Clear();
    ASSERT_TRUE(network.ready(AdKind::AppOpen));
    ads->lastAdTime = ads->Now() - 200s;
    world.NotifyApplicationPause(false);
    EXPECT_EQ(Count("ShowSplashScreenForInterval"), 1);
    EXPECT_TRUE(Shown(kSplash));
    EXPECT_EQ(Calls("ShowAd(app_open"), 0);
    Seconds(1.1f);
    EXPECT_EQ(Calls("ShowAd(app_open"), 1);
    // App-open ads are recorded under the offer_wall type: clicked for the attempt, then show or,
    // when none is ready, failed_show.
    EXPECT_THAT(AdReports(), ElementsAre("clicked offer_wall", "show offer_wall"));
    Seconds(1);
    EXPECT_THAT(network.calls(), Contains("LoadAd(app_open, duelhall-app-open)"))
        << "closing loads the next one";
}

TEST_F(AdLifecycleTest, ResumeWithoutAReadyAppOpenReportsFailureAndLoads) {
    network.SetFillRate(AdKind::AppOpen, 0);
    StartServices();
    analytics.Clear();
    // With the start-up's requests gone and no frame stepped before the checks, a load found below
    // comes from the resume and not from a retry timer.
    network.ClearCalls();
    ads->lastAdTime = ads->Now() - 200s;
    world.NotifyApplicationPause(false);
    EXPECT_THAT(AdReports(), ElementsAre("clicked offer_wall", "failed_show offer_wall"));
    EXPECT_EQ(Count("ShowSplashScreenForInterval"), 0);
    EXPECT_THAT(network.calls(), Contains("LoadAd(app_open, duelhall-app-open)"));
}

TEST_F(AdLifecycleTest, ResumeIntoAPausedBattleStillEnds) {
    StartServices();
    ads->lastAdTime = ads->Now() - 200s;
    // At scale 0 scaled game time stands still, so neither the wait before the ad nor the end of
    // the splash may depend on it.
    world.time().SetTimeScale(0);
    world.NotifyApplicationPause(false);
    ASSERT_TRUE(Shown(kSplash));
    Seconds(6);
    EXPECT_EQ(Calls("ShowAd(app_open"), 1);
    EXPECT_FALSE(Shown(kSplash)) << "the player is not left under the splash";
}

}  // namespace
}  // namespace dh::testing
