// What the services hear from the ads the test ad screen shows: the network's display report at
// once, the reward only when the countdown has run out and the network grants it, the hidden
// report only after the close button, each in a later frame than the call that caused it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/simulated_ad_network.h"
#include "platform/ads/test_ad_screen.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh {
namespace {

// One report and the fixture's clock when it arrived, so a test can measure the time between two
// reports.
struct Heard {
    float at;
    AdReportKind kind;
};

class TestAdScreenReports : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.1f, kCountdown = 1.0f;
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    // Declared after the world that owns it and before the screen, which takes a reference to it;
    // members are built in this order.
    SimulatedAdNetwork& network = world.AddSystem<SimulatedAdNetwork>(1);
    TestAdScreen& screen = world.AddSystem<TestAdScreen>(world, network, kCountdown);
    std::vector<Heard> heard;
    float now = 0;

    void SetUp() override {
        // The handlers go on the screen and not on the network, so the tests hear what the screen
        // passes on, including its own refusals.
        for (AdReportSource source : {AdReportSource::Interstitial, AdReportSource::Rewarded})
            screen.SetReportHandler(source, [this](const AdReport& r) { heard.push_back({now, r.kind}); });
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed frame times, which could otherwise add a
        // frame: Run(1.5) makes 15 steps of 0.1. The clock moves before the step, so a report is
        // stamped with the end of its frame.
        for (float end = now + seconds - 1e-4f; now < end;) {
            now += kFrame;
            world.Step(kFrame);
        }
    }
    std::vector<AdReportKind> Kinds() const {
        std::vector<AdReportKind> kinds;
        for (const Heard& h : heard) kinds.push_back(h.kind);
        return kinds;
    }
    bool CanvasShown() const { return world.FindObject(TestAdScreen::kCanvasName) != nullptr; }
};

TEST_F(TestAdScreenReports, ARewardedAdGrantsOnlyAfterItsCountdownAndHidesOnlyWhenClosed) {
    struct Case {
        RewardedOutcome network;
        float closeAfter;
        bool granted;
    };
    // The countdown lasts 1 second. Closing at 1.5 with a granting network earns the reward,
    // closing at 0.5 comes too early, and in the last row the countdown runs out but the network
    // does not grant.
    for (const Case& c :
         {Case{RewardedOutcome::Granted, 1.5f, true}, Case{RewardedOutcome::Granted, 0.5f, false},
          Case{RewardedOutcome::ClosedEarly, 1.5f, false}}) {
        SCOPED_TRACE(c.closeAfter);
        heard.clear();
        network.config().rewarded = c.network;
        network.SetReady(AdKind::Rewarded, true);
        screen.ShowAd(AdKind::Rewarded, "rw");
        EXPECT_TRUE(heard.empty()) << "a report inside the show call";
        Run(c.closeAfter);
        ASSERT_TRUE(screen.open());
        EXPECT_TRUE(CanvasShown());
        screen.Close();
        // Counted after Close, so a hidden report sent inside that call would already be included
        // and the expected one extra report would be missing.
        const size_t beforeClose = heard.size();
        EXPECT_FALSE(screen.open());
        Run(kFrame);
        ASSERT_EQ(heard.size(), beforeClose + 1) << "the hidden report, in the next frame";
        std::vector<AdReportKind> expected{AdReportKind::Displayed};
        if (c.granted) expected.push_back(AdReportKind::RewardReceived);
        expected.push_back(AdReportKind::Hidden);
        EXPECT_EQ(Kinds(), expected);
        if (c.granted) {
            // The order was checked just above, so entry 0 is the display and entry 1 the reward.
            // The tolerance again covers summed frame times.
            EXPECT_GE(heard[1].at - heard[0].at, kCountdown - 1e-4f)
                << "granted before the countdown ran out";
        }
        // Checked once a frame has run, while open() is already expected to be false directly
        // after Close.
        EXPECT_FALSE(CanvasShown());
    }
}

TEST_F(TestAdScreenReports, OneFullScreenAdAtATimeAndNoneWithoutAFill) {
    network.SetReady(AdKind::Interstitial, true);
    network.SetReady(AdKind::Rewarded, true);
    screen.ShowAd(AdKind::Interstitial, "in");
    Run(kFrame);
    // The interstitial is still open, so this show is refused with a failure report, and the
    // rewarded ad must not be used up by it.
    screen.ShowAd(AdKind::Rewarded, "rw");
    Run(3 * kFrame);
    EXPECT_EQ(Kinds(), (std::vector<AdReportKind>{AdReportKind::Displayed, AdReportKind::DisplayFailed}));
    EXPECT_TRUE(network.ready(AdKind::Rewarded)) << "the refused ad stays loaded";
    EXPECT_EQ(screen.secondsLeft(), 0) << "an interstitial has no countdown";
    screen.Close();
    Run(kFrame);
    // The frame above delivers the hidden report of the closed interstitial; clearing afterwards
    // leaves only what the next show causes.
    heard.clear();
    // No ad waiting: the network's failure comes through and nothing is put on screen.
    screen.ShowAd(AdKind::Interstitial, "in");
    Run(kFrame);
    EXPECT_EQ(Kinds(), (std::vector<AdReportKind>{AdReportKind::DisplayFailed}));
    EXPECT_FALSE(screen.open());
    EXPECT_FALSE(CanvasShown());
}

}  // namespace
}  // namespace dh
