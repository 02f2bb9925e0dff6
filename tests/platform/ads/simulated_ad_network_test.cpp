/*
 * Exercises an ad network with no real ads behind it: an ad becomes ready by a direct setting, by
 * a fill that depends on rate and seed, or by a load request, and showing it uses it up. Some
 * tests read the state and the recorded calls straight after a call. Others register handlers
 * first and then move time with Advance, because reports wait for it. Networks are built inside
 * the tests, so no state passes between them.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/ads/simulated_ad_network.h"

namespace dh {
namespace {

using ::testing::ElementsAre;

TEST(SimulatedAdNetworkTest, AShowUsesUpOnlyThatKindsAd) {
    SimulatedAdNetwork network;
    network.SetReady(AdKind::Interstitial, true);
    network.SetReady(AdKind::Rewarded, true);
    network.ShowAd(AdKind::Interstitial, "i");
    EXPECT_FALSE(network.IsAdReady(AdKind::Interstitial, "i"));
    EXPECT_TRUE(network.IsAdReady(AdKind::Rewarded, "r"));
    EXPECT_FALSE(network.IsAdReady(AdKind::AppOpen, "a"));
    // The record holds queries as well as shows, in call order, so the three checks above add
    // their own entries. SetReady leaves none.
    EXPECT_THAT(network.calls(), ElementsAre("ShowAd(interstitial, i)", "IsAdReady(interstitial, i)",
                                             "IsAdReady(rewarded, r)", "IsAdReady(app_open, a)"));
}

TEST(SimulatedAdNetworkTest, BannerVisibilityFollowsShowAndHide) {
    SimulatedAdNetwork network;
    network.ShowBanner("b");
    // Shown twice but hidden once below: visibility is a yes or no for each ad unit, not a count
    // of shows.
    network.ShowBanner("b");
    EXPECT_TRUE(network.bannerVisible("b"));
    EXPECT_FALSE(network.bannerVisible("other"));
    network.HideBanner("b");
    EXPECT_FALSE(network.bannerVisible("b"));
}

TEST(SimulatedAdNetworkTest, FillsFollowRateAndSeed) {
    // Arrivals out of 64 requests, using each arrived ad up before the next request.
    auto fills = [](uint64_t seed, float rate) {
        SimulatedAdNetwork network(seed);
        network.SetFillRate(AdKind::Rewarded, rate);
        std::vector<bool> out;
        for (int i = 0; i < 64; ++i) {
            const bool arrived = network.Fill(AdKind::Rewarded);
            EXPECT_EQ(network.ready(AdKind::Rewarded), arrived);
            out.push_back(arrived);
            // Uses the ad up, if one arrived, so that ready() in the next round reflects that
            // round's fill alone.
            network.ShowAd(AdKind::Rewarded, "r");
        }
        return out;
    };
    auto arrivals = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };
    EXPECT_EQ(fills(7, 0.5f), fills(7, 0.5f));
    EXPECT_NE(fills(7, 0.5f), fills(8, 0.5f));
    EXPECT_EQ(arrivals(fills(7, 0.0f)), 0);
    EXPECT_EQ(arrivals(fills(7, 1.0f)), 64);
    // At rate 0.5 about 32 of 64 requests should fill, with a standard deviation of 4, so the
    // limits 16 and 48 lie four deviations away. The seed is fixed, so the count is the same on
    // every run.
    EXPECT_GT(arrivals(fills(7, 0.5f)), 16);
    EXPECT_LT(arrivals(fills(7, 0.5f)), 48);
}

}  // namespace
}  // namespace dh

namespace dh {
namespace {

TEST(SimulatedAdNetworkTest, ReportsArriveOnlyWhenAdvancedNeverInsideTheCall) {
    SimulatedAdConfig config;
    config.loadLatency = 0.5f;
    config.initLatency = 1.0f;
    SimulatedAdNetwork network(1, config);
    std::vector<std::string> heard;
    network.SetInitializedHandler([&] { heard.push_back("initialised"); });
    network.SetReportHandler(AdReportSource::Rewarded, [&](const AdReport& r) {
        heard.push_back(std::string(AdReportKindName(r.kind)) + " " + r.adUnitId);
    });
    network.Initialize();
    network.LoadAd(AdKind::Rewarded, "r");
    EXPECT_TRUE(heard.empty());
    network.Advance(0.49f);
    EXPECT_TRUE(heard.empty());
    // Total time is now 0.51, past the load latency of 0.5 but short of the initialisation latency
    // of 1.0. The load is reported first although it was requested second; the next step reaches
    // 1.01.
    network.Advance(0.02f);
    EXPECT_THAT(heard, ElementsAre("loaded r"));
    network.Advance(0.5f);
    EXPECT_THAT(heard, ElementsAre("loaded r", "initialised"));

    heard.clear();
    network.ShowAd(AdKind::Rewarded, "r");
    EXPECT_TRUE(heard.empty());
    network.Advance(1);
    EXPECT_THAT(heard, ElementsAre("displayed r", "reward_received r", "hidden r"));
}

TEST(SimulatedAdNetworkTest, RewardedOutcomesAndTheKeyStayOutOfTheRecord) {
    struct Case {
        RewardedOutcome outcome;
        std::vector<std::string> reports;
    };
    for (const Case& c : {Case{RewardedOutcome::Granted, {"displayed", "reward_received", "hidden"}},
                          Case{RewardedOutcome::ClosedEarly, {"displayed", "hidden"}},
                          Case{RewardedOutcome::DisplayFailed, {"display_failed"}}}) {
        SimulatedAdConfig config;
        config.rewarded = c.outcome;
        SimulatedAdNetwork network(1, config);
        std::vector<std::string> heard;
        network.SetReportHandler(AdReportSource::Rewarded,
                                 [&](const AdReport& r) { heard.emplace_back(AdReportKindName(r.kind)); });
        network.SetSdkKey("very-secret-account-key");
        network.SetReady(AdKind::Rewarded, true);
        network.ShowAd(AdKind::Rewarded, "r");
        network.Advance(1);
        EXPECT_EQ(heard, c.reports);
        EXPECT_TRUE(network.hasSdkKey());
        // Searches for a part of the key, so a call recorded with only a piece of it around that
        // word would fail too.
        for (const std::string& call : network.calls())
            EXPECT_EQ(call.find("secret"), std::string::npos) << call;
    }
}

}  // namespace
}  // namespace dh
