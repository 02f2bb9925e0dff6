// The simulator's bot through the real simulator: it wins the first level by touching the real
// controls, leaves the saves the level flow writes, taps on to the next level, and plays the
// same way from the same seed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "sim/simulation.h"
#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

std::string BotTrace(uint64_t seed, double seconds, SimOutcome* outcome = nullptr) {
    std::ostringstream trace;
    SimOutcome out = RunSimulation(Parse({"--scene", "Gameplay", "--bot", "--seed", std::to_string(seed),
                                          "--seconds", std::to_string(seconds)}),
                                   {&trace, nullptr, nullptr});
    EXPECT_EQ(out.status, 0) << out.error;
    if (outcome) *outcome = std::move(out);
    return trace.str();
}

// The index of the first record matching, or the trace's size.
size_t Find(const std::vector<Json>& trace, size_t from, const Json& fields) {
    for (size_t i = from; i < trace.size(); ++i) {
        bool all = true;
        for (const auto& [key, value] : fields.items())
            all = all && trace[i].contains(key) && trace[i][key] == value;
        if (all) return i;
    }
    return trace.size();
}

TEST(BotTest, WinsTheFirstLevelThroughTheControlsAndMovesOn) {
    SimOutcome out;
    const std::vector<Json> trace = TraceLines(BotTrace(1, 50, &out));

    ASSERT_FALSE(out.summary["battles"]["won"].empty()) << out.summary.dump();
    EXPECT_EQ(out.summary["battles"]["won"][0], 1);
    EXPECT_TRUE(out.summary["battles"]["lost"].empty());

    // The win writes the level flow's saves: the next level to play, the highest reached, and the
    // two kills of the first level banked.
    const size_t won = Find(trace, 0, {{"type", "event"}, {"name", "OnBattleWon"}});
    ASSERT_LT(won, trace.size());
    const struct {
        const char* key;
        int value;
    } saves[] = {{"CurrentLevel", 1}, {"Level", 1}, {"Coins", 20}};
    for (const auto& save : saves) {
        const size_t at = Find(trace, won, {{"type", "prefs"}, {"key", save.key}});
        ASSERT_LT(at, trace.size()) << save.key;
        EXPECT_EQ(trace[at]["value"], save.value) << save.key;
    }

    // After the win the bot taps next level on the victory panel, and the battle scene reloads.
    const size_t next = Find(trace, won, {{"type", "input"}, {"by", "bot"}, {"target", "next-level"}});
    ASSERT_LT(next, trace.size());
    EXPECT_EQ(trace[next]["reached"], "Battle Canvas/Victory Panel/Next Level Button");
    EXPECT_LT(Find(trace, next, {{"type", "scene"}, {"name", "Gameplay"}, {"event", "loaded"}}),
              trace.size());

    // It played with every kind of touch, and every touch went down on a control.
    int taps = 0, sticks = 0;
    for (const Json& r : RecordsOf(trace, "input")) {
        ASSERT_EQ(r["by"], "bot");
        if (r["action"] == "tap" || r["action"] == "press") {
            EXPECT_TRUE(r["reached"].is_string()) << r.dump();
            ++taps;
        }
        if (r["action"] == "joystick") ++sticks;
    }
    EXPECT_GT(taps, 0);
    EXPECT_GT(sticks, 0);
    EXPECT_LT(Find(trace, 0, {{"type", "input"}, {"target", "attack"}}), won);
}

// Enemies that cannot be worn down and whose every blow is fatal: sooner or later a warning the
// bot misses costs it the first level; it taps retry on the defeat panel, and the same level is
// fought again with nothing banked or advanced.
TEST(BotTest, AfterADefeatRetriesTheSameLevel) {
    ScratchDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::copy(DUELHALL_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path kinds = assets / "enemies" / "kinds.json";
    std::string deadly =
        std::regex_replace(ReadFile(kinds), std::regex(R"("swordDamage": [0-9.]+)"), R"("swordDamage": 50)");
    deadly = std::regex_replace(deadly, std::regex(R"("maxHealth": [0-9.]+)"), R"("maxHealth": 5000)");
    ASSERT_NE(deadly, ReadFile(kinds));
    std::ofstream(kinds, std::ios::binary | std::ios::trunc) << deadly;

    std::ostringstream out;
    const SimOutcome run = RunSimulation(Parse({"--scene", "Gameplay", "--bot", "--seed", "3", "--seconds",
                                                "120", "--assets", assets.string()}),
                                         {&out, nullptr, nullptr});
    ASSERT_EQ(run.status, 0) << run.error;
    const std::vector<Json> trace = TraceLines(out.str());

    ASSERT_FALSE(run.summary["battles"]["lost"].empty()) << run.summary.dump();
    EXPECT_EQ(run.summary["battles"]["lost"][0], 1);
    EXPECT_TRUE(run.summary["battles"]["won"].empty());
    const size_t lost = Find(trace, 0, {{"type", "event"}, {"name", "OnBattleLost"}});
    const size_t retry = Find(trace, lost, {{"type", "input"}, {"by", "bot"}, {"target", "retry"}});
    ASSERT_LT(retry, trace.size());
    EXPECT_EQ(trace[retry]["reached"], "Battle Canvas/Defeat Panel/Retry Button");
    EXPECT_LT(Find(trace, retry, {{"type", "scene"}, {"name", "Gameplay"}, {"event", "loaded"}}),
              trace.size());
    // The retried battle is played too: the bot walks again after the reload.
    const size_t reload = Find(trace, retry, {{"type", "scene"}, {"event", "loaded"}});
    EXPECT_LT(Find(trace, reload, {{"type", "input"}, {"action", "joystick"}}), trace.size());
    EXPECT_EQ(Find(trace, 0, {{"type", "prefs"}, {"key", "CurrentLevel"}}), trace.size());
    EXPECT_EQ(Find(trace, 0, {{"type", "prefs"}, {"key", "Coins"}}), trace.size());
}

TEST(BotTest, SameSeedSameRun) {
    const std::string first = BotTrace(7, 40);
    EXPECT_EQ(first, BotTrace(7, 40));
    EXPECT_NE(first, BotTrace(8, 40));
}

}  // namespace
}  // namespace dh::sim::test
