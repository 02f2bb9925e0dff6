// The simulator's bot from the first start: past the splash and its privacy panel it taps "play" once
// in the main menu, and the battle follows the loading screen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/simulation.h"
#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

TEST(BotMenu, TapsPlayOnceAndTheBattleLoadsAfterTheLoadingScreen) {
    std::ostringstream trace;
    const SimOutcome out =
        RunSimulation(Parse({"--bot", "--seed", "2", "--seconds", "14"}), {&trace, nullptr, nullptr});
    ASSERT_EQ(out.status, 0) << out.error;
    const std::vector<Json> lines = TraceLines(trace.str());
    int plays = 0;
    double tappedAt = -1, battleAt = -1;
    for (const Json& line : lines) {
        if (line.value("type", "") == "input" && line.value("target", "") == "play" &&
            line.value("by", "") == "bot") {
            ++plays;
            tappedAt = line.value("t", -1.0);
        }
        if (line.value("type", "") == "scene" && line.value("name", "") == "Gameplay" && battleAt < 0)
            battleAt = line.value("t", -1.0);
    }
    EXPECT_EQ(plays, 1);
    ASSERT_GE(tappedAt, 0);
    ASSERT_GE(battleAt, 0) << "no battle after the tap";
    EXPECT_GE(battleAt - tappedAt, 2.9);
}

}  // namespace
}  // namespace dh::sim::test
