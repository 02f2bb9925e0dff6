// The simulator's fresh start: the bot accepts the first-run panel and reaches the menu; a second
// run with the same saved settings skips the panel. The trace shows the service hub, the ad
// network's calls and analytics.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sim/ads_option.h"
#include "sim/simulation.h"

namespace dh::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Runs the whole simulator in-process with the bot on, then searches the trace text for fragments
// of its JSON records. Runs within one test share a prefs.json in a folder of that test's own, so
// what the first run saves the second one reads. The fragments span several fields, so they also
// pin the field order and the lack of spaces in the trace. The option tests at the end start no
// simulation and call the ads parser directly.
struct SimulatedStartTest : ::testing::Test {
    // The test name keeps tests apart. GoogleTest reports seed 0 unless shuffling is on, so the
    // same path can come back in a later run.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("duelhall-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A prefs.json left by an interrupted run would make the first run skip the panel, so the
        // folder is emptied before it is created.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Each call is a new 8-second simulation that keeps nothing from the previous one except the
    // prefs file. Extra arguments go after the fixed ones.
    std::string Run(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{"--bot", "--seconds", "8", "--prefs", (dir / "prefs.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = sim::ParseOptions(args, error);
        EXPECT_TRUE(options) << error;
        std::ostringstream trace;
        const sim::SimOutcome outcome = sim::RunSimulation(*options, {&trace, nullptr, nullptr});
        EXPECT_EQ(outcome.status, 0) << outcome.error;
        return trace.str();
    }
};

TEST_F(SimulatedStartTest, BotPassesTheFirstRunPanelThenLaterRunsSkipIt) {
    const std::string first = Run();
    EXPECT_THAT(first, HasSubstr(R"("type":"event","hub":"service","name":"OpenPrivacyPolicy")"));
    EXPECT_THAT(first, HasSubstr(R"("target":"consent-accept","by":"bot")"));
    EXPECT_THAT(first, HasSubstr(R"("type":"event","hub":"service","name":"AllSDKsLoaded")"));
    EXPECT_THAT(first, HasSubstr(R"("type":"scene","name":"Menu","event":"activated")"));
    EXPECT_THAT(first, HasSubstr(R"("type":"ad","call":"Initialize","args":[])"));
    EXPECT_THAT(first, HasSubstr(R"("type":"ad","call":"SetSdkKey","args":[])"))
        << "the key itself is never traced";
    EXPECT_THAT(first, HasSubstr(R"("type":"analytics","kind":"ad","action":"show","adType":"banner")"));

    const std::string second = Run();
    // The bare names are searched for here, so a record of any shape that mentions them fails the
    // test.
    EXPECT_THAT(second, Not(HasSubstr("OpenPrivacyPolicy")));
    EXPECT_THAT(second, Not(HasSubstr("consent-accept")));
    // Without this check, an empty trace would satisfy the two negative checks above.
    EXPECT_THAT(second, HasSubstr(R"("type":"scene","name":"Menu","event":"activated")"));
}

TEST_F(SimulatedStartTest, AdsWithNoFillStillReachTheMenu) {
    const std::string trace = Run({"--ads", "fill=0,latency=0.2,init=0.5,rewarded=closed,geo=gdpr"});
    EXPECT_THAT(trace, HasSubstr(R"("type":"scene","name":"Menu","event":"activated")"));
    // Shows that the zero fill rate really took effect, so the menu was reached despite a failed
    // load.
    EXPECT_THAT(trace, HasSubstr("QXSDK: banner failed to load"));
}

struct BadAdsSettings {
    const char* settings;
    const char* error;
};

TEST(AdsOptionTest, RefusesBadSettingsNamingThePair) {
    // Each error is matched as a substring, so a row may give only the telling part of the
    // message. The last row has no equals sign at all.
    const BadAdsSettings cases[] = {
        {"fill=2", "--ads fill=2: a fill rate is a number from 0 to 1"},
        {"fill.video=1", "the ad kinds are interstitial, rewarded, app_open and banner"},
        {"latency=-1", "--ads latency=-1: seconds from 0 to 3600"},
        {"rewarded=maybe", "a rewarded outcome is granted, closed or failed"},
        {"geo=mars", "a geography is gdpr, other or unknown"},
        {"speed=3", "unknown key \"speed\""},
        {"fill", "KEY=VALUE pairs"},
    };
    for (const BadAdsSettings& c : cases) {
        SimulatedAdConfig config;
        std::string error;
        EXPECT_FALSE(sim::ParseAdsSettings(c.settings, config, error)) << c.settings;
        EXPECT_THAT(error, HasSubstr(c.error)) << c.settings;
    }
}

TEST(AdsOptionTest, AppliesEachKey) {
    SimulatedAdConfig config;
    std::string error;
    // Order matters: fill=0.5 sets all four kinds, then fill.banner=1 replaces only the last,
    // giving 0.5, 0.5, 0.5, 1.
    ASSERT_TRUE(sim::ParseAdsSettings("fill=0.5,fill.banner=1,latency=2,init=0.25,rewarded=failed,geo=gdpr",
                                      config, error))
        << error;
    EXPECT_EQ(config.fillRate, (std::array<float, 4>{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(config.loadLatency, 2);
    EXPECT_EQ(config.initLatency, 0.25f);
    EXPECT_EQ(config.rewarded, RewardedOutcome::DisplayFailed);
    EXPECT_EQ(config.geography, UserGeography::Gdpr);
}

}  // namespace
}  // namespace dh::testing
