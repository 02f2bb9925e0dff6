// The simulated network's full-screen ads on the desktop game's screen: a test ad covers the game,
// says plainly that it is a test ad, and goes when its close button is tapped; a rewarded one
// grants (the shop counts the watched ad) only once its countdown has run out. Checked on the
// captured frames, the run's trace and the saves it leaves.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "xvfb_game.h"

namespace {

using nlohmann::json;

// The ad screen's colours: its backdrop, the "TEST AD" banner and the close button.
constexpr int kBackdrop[3] = {44, 16, 74}, kBanner[3] = {250, 204, 21}, kClose[3] = {200, 40, 48};
constexpr double kFrameSeconds = 0.02;
constexpr const char* kCloseButton = "Test Ad Canvas/Close Button";

struct AdCase {
    const char* name;
    const char* kind;  // as the network's calls name it
    json steps;        // taps and debug actions up to the ad being shown
    double closeAt;    // seconds
    bool granted;      // the shop counts a watched ad
};

void PrintTo(const AdCase& c, std::ostream* out) {
    *out << c.name;
}

const json kAcceptConsent = {{"t", 2.0}, {"action", "tap"}, {"target", "consent-accept"}};
const json kToTheRuneBlade = json::array({kAcceptConsent,
                                          {{"t", 6.0}, {"action", "tap"}, {"target", "shop-open"}},
                                          {{"t", 6.5}, {"action", "tap"}, {"target", "item:weapon:2"}},
                                          {{"t", 7.0}, {"action", "tap"}, {"target", "watch-ad"}}});

class TestAdScreen : public testing::TestWithParam<AdCase> {};

std::vector<json> ReadTrace(const std::string& path) {
    std::vector<json> records;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) records.push_back(json::parse(line));
    return records;
}

// The time of the first record after `after` matching every field of `fields`.
std::optional<double> FirstAfter(const std::vector<json>& trace, double after, const json& fields) {
    for (const json& r : trace) {
        if (r.value("t", -1.0) < after) continue;
        bool all = true;
        for (const auto& [key, value] : fields.items()) all = all && r.contains(key) && r[key] == value;
        if (all) return r["t"].get<double>();
    }
    return std::nullopt;
}

TEST_P(TestAdScreen, ShowsALabelledTestAdThatClosesAndGrantsAfterItsCountdown) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const AdCase& c = GetParam();
    const std::string name = std::string("test_ad_") + c.name;
    json steps = c.steps;
    steps.push_back({{"t", c.closeAt}, {"action", "tap"}, {"target", kCloseButton}});
    const std::string script = xvfb::ScreenshotPath(name, ".json"),
                      trace = xvfb::ScreenshotPath(name, ".trace"),
                      prefs = xvfb::ScreenshotPath(name, ".prefs");
    std::ofstream(script) << steps.dump(1);
    // Shot half a second before the close tap, and a second after it.
    const long shownFrame = static_cast<long>((c.closeAt - 0.5) / kFrameSeconds),
               closedFrame = static_cast<long>((c.closeAt + 1) / kFrameSeconds);
    const std::string shown =
        std::string(c.name) == "rewarded" ? xvfb::ScreenshotPath("test_ad") : xvfb::ScreenshotPath(name);
    const std::string closed = xvfb::ScreenshotPath(name + "_closed");
    xvfb::RunGameIn(DUELHALL_GAME_EXE, name,
                    "--prefs " + prefs + " --trace " + trace + " --script " + script + " --capture-at " +
                        std::to_string(shownFrame) + ":" + shown + " --capture-at " +
                        std::to_string(closedFrame) + ":" + closed + " --frames " +
                        std::to_string(closedFrame + 2));

    // On screen: the ad covers the game, with its banner and close button.
    const xvfb::Picture open = xvfb::LoadPicture(shown);
    ASSERT_EQ(open.width, 1280) << shown;
    EXPECT_GT(xvfb::ColourShare(open, kBackdrop[0], kBackdrop[1], kBackdrop[2]), 0.5) << shown;
    EXPECT_GT(xvfb::ColourShare(open, kBanner[0], kBanner[1], kBanner[2]), 0.05)
        << "the TEST AD banner: " << shown;
    EXPECT_GT(xvfb::ColourShare(open, kClose[0], kClose[1], kClose[2]), 0.005)
        << "the close button: " << shown;
    const xvfb::Picture gone = xvfb::LoadPicture(closed);
    ASSERT_EQ(gone.width, 1280) << closed;
    EXPECT_LT(xvfb::ColourShare(gone, kBackdrop[0], kBackdrop[1], kBackdrop[2]), 0.01)
        << "still on screen: " << closed;

    // The game asked for the ad, the close tap reached the ad's button and the services heard the
    // ad hidden (they load the next one); a reward only after the whole countdown.
    const std::vector<json> records = ReadTrace(trace);
    const auto show = FirstAfter(
        records, 0,
        {{"type", "ad"}, {"call", "ShowAd"}, {"args", {c.kind, std::string("duelhall-") + c.kind}}});
    ASSERT_TRUE(show) << "the game showed no " << c.kind << " ad; see " << trace;
    const auto click = FirstAfter(records, *show, {{"type", "ui-click"}, {"object", kCloseButton}});
    ASSERT_TRUE(click) << "the close tap did not reach the ad; see " << trace;
    EXPECT_TRUE(FirstAfter(
        records, *click,
        {{"type", "ad"}, {"call", "LoadAd"}, {"args", {c.kind, std::string("duelhall-") + c.kind}}}))
        << "no hidden report after the close: " << trace;
    const auto reward = FirstAfter(records, *show, {{"type", "analytics"}, {"action", "reward_received"}});
    const json saves = json::parse(xvfb::ReadFile(prefs));
    if (c.granted) {
        ASSERT_TRUE(reward) << trace;
        EXPECT_GE(*reward - *show, 5 - 1e-6) << "granted before the countdown ran out";
        EXPECT_LT(*reward, *click);
        EXPECT_EQ(saves.value("Weapon2", 0), 1) << "the shop did not count the watched ad";
    } else {
        EXPECT_FALSE(reward) << "granted at " << *reward;
        EXPECT_EQ(saves.value("Weapon2", 0), 0);
    }
}

json InterstitialSteps() {
    // Level 1 from the menu, both waves struck down: the victory shows an interstitial.
    json steps = json::array({kAcceptConsent, {{"t", 7.0}, {"action", "tap"}, {"target", "play"}}});
    for (double t : {14.0, 16.0}) steps.push_back({{"t", t}, {"action", "debug"}, {"kill", "all"}});
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Ads, TestAdScreen,
    testing::Values(AdCase{"rewarded", "rewarded", kToTheRuneBlade, 13.5, true},
                    AdCase{"rewarded_closed_early", "rewarded", kToTheRuneBlade, 10.0, false},
                    AdCase{"interstitial", "interstitial", InterstitialSteps(), 18.0, false}),
    [](const testing::TestParamInfo<AdCase>& p) { return std::string(p.param.name); });

}  // namespace
