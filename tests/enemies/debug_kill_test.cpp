// The simulator's debug kills go through the enemies' own killing blow.

#include <gtest/gtest.h>

#include <stdexcept>

#include "roster_fixture.h"
#include "sim/control_target.h"
#include "sim/script.h"

namespace dh::testing {
namespace {

using DebugKill = RosterFixture;

// Builds the action that strikes every enemy alive at the moment its targets are collected.
sim::ScriptAction KillAll() {
    sim::ScriptAction a;
    a.kind = sim::ActionKind::Debug;
    a.killAll = true;
    return a;
}

// Finds the action's targets first, then strikes them, as the simulator does.
void Apply(const sim::ScriptAction& action) {
    sim::StrikeKillingBlows(sim::DebugKillTargets(action));
}

sim::ScriptAction KillIndex(int index) {
    sim::ScriptAction a;
    a.kind = sim::ActionKind::Debug;
    a.killIndex = index;
    return a;
}

TEST_F(DebugKill, KillAllKillsTheEnemiesAliveWhenItBeganNotTheNextWave) {
    // Three waves of 3, 2 and 1 enemies. The third death brings in the second wave while the blows
    // are still being dealt, so more than 3 deaths would mean that newcomers were struck too.
    levels = {{3, 2, 1}};
    Open();
    Apply(KillAll());
    EXPECT_EQ(counter().died, 3);
    EXPECT_EQ(Indices(), (std::vector<int>{0, 1}));
    EXPECT_EQ(wavesText(), "Wave: 2/3");
}

TEST_F(DebugKill, KillIndexKillsThatOneAndRejectsAnIndexOutsideTheRoster) {
    levels = {{3}};
    Open();
    // Kept to show that the roster closes up: once index 1 dies, the enemy at index 2 moves to
    // index 1.
    Enemy* last = Listed().at(2);
    Apply(KillIndex(1));
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(Listed().at(1), last);
    try {
        // Index 2 was valid before the first kill, but only 0 and 1 are left now.
        Apply(KillIndex(2));
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("roster index 2"), std::string::npos) << e.what();
    }
    // The rejected action struck nobody, so the count stays at 1.
    EXPECT_EQ(counter().died, 1);
}

TEST(DebugKillWithoutRoster, SaysThereIsNothingToActOn) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    EXPECT_THROW(Apply(KillAll()), std::logic_error);
}

}  // namespace
}  // namespace dh::testing
