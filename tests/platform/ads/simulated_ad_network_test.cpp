#include <algorithm>
#include <cstdint>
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
    EXPECT_THAT(network.calls(), ElementsAre("ShowAd(interstitial, i)", "IsAdReady(interstitial, i)",
                                             "IsAdReady(rewarded, r)", "IsAdReady(app_open, a)"));
}

TEST(SimulatedAdNetworkTest, BannerVisibilityFollowsShowAndHide) {
    SimulatedAdNetwork network;
    network.ShowBanner("b");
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
            network.ShowAd(AdKind::Rewarded, "r");
        }
        return out;
    };
    auto arrivals = [](const std::vector<bool>& v) { return std::count(v.begin(), v.end(), true); };
    EXPECT_EQ(fills(7, 0.5f), fills(7, 0.5f));
    EXPECT_NE(fills(7, 0.5f), fills(8, 0.5f));
    EXPECT_EQ(arrivals(fills(7, 0.0f)), 0);
    EXPECT_EQ(arrivals(fills(7, 1.0f)), 64);
    EXPECT_GT(arrivals(fills(7, 0.5f)), 16);
    EXPECT_LT(arrivals(fills(7, 0.5f)), 48);
}

}  // namespace
}  // namespace dh
