// The state machine's rules: any-transitions first, at most one change per tick, first true
// condition wins, class-keyed shared lists, the enter/exit/tick order, and no allocation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "enemies/state_machine.h"

namespace dh::testing {
namespace {

// Writes "<name>.enter", "<name>.exit" and "<name>.tick" to a shared log.
class Recorded : public IState {
  public:
    Recorded(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void Tick() override { log_.push_back(name_ + ".tick"); }
    void OnEnter() override { log_.push_back(name_ + ".enter"); }
    void OnExit() override { log_.push_back(name_ + ".exit"); }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};
// Distinct classes, so transitions keyed by class can be told apart.
struct StateA : Recorded {
    using Recorded::Recorded;
};
struct StateB : Recorded {
    using Recorded::Recorded;
};
struct StateC : Recorded {
    using Recorded::Recorded;
};

struct Machine : ::testing::Test {
    std::vector<std::string> log;
    StateA a{"a", log};
    StateB b{"b", log};
    StateC c{"c", log};
    StateMachine machine;

    // Runs one tick and returns what it logged.
    std::vector<std::string> TickLog() {
        log.clear();
        machine.Tick();
        return log;
    }
    static StateMachine::Predicate Flag(const bool& flag) {
        return [&flag] { return flag; };
    }
};

using Log = std::vector<std::string>;

TEST_F(Machine, TheFirstStateIsEnteredWithoutAnExit) {
    machine.SetState(a);
    EXPECT_EQ(log, (Log{"a.enter"}));
    EXPECT_EQ(machine._currentState, &a);
}

TEST_F(Machine, ATickWithoutAStateDoesNothingButMayTakeAnAnyTransition) {
    bool go = false;
    machine.AddAnyTransition(b, Flag(go));
    EXPECT_EQ(TickLog(), Log{});
    EXPECT_EQ(machine._currentState, nullptr);
    go = true;
    EXPECT_EQ(TickLog(), (Log{"b.enter", "b.tick"}));
}

TEST_F(Machine, AChangeExitsTheOldEntersAndTicksTheNewAndNotTheOld) {
    bool go = false;
    machine.AddTransition(a, b, Flag(go));
    machine.SetState(a);
    EXPECT_EQ(TickLog(), (Log{"a.tick"}));
    go = true;
    EXPECT_EQ(TickLog(), (Log{"a.exit", "b.enter", "b.tick"}));
}

TEST_F(Machine, AtMostOneTransitionIsTakenPerTick) {
    machine.AddTransition(a, b, [] { return true; });
    machine.AddTransition(b, c, [] { return true; });
    machine.SetState(a);
    EXPECT_EQ(TickLog(), (Log{"a.exit", "b.enter", "b.tick"}));
    EXPECT_EQ(TickLog(), (Log{"b.exit", "c.enter", "c.tick"}));
}

TEST_F(Machine, TheFirstTrueConditionWinsAndTheRestAreNotEvaluated) {
    // Priority is the order added; any-transitions come before the state's own whatever their
    // targets. Each row: which conditions hold, and where the tick must end.
    struct Case {
        const char* name;
        bool anyToC, anyToB, ownToB, ownToC;
        IState* expected;
        int evaluated;  // conditions called, in order, up to the first true one
    };
    const Case cases[] = {
        {"nothing holds", false, false, false, false, &a, 4},
        {"first own", false, false, true, true, &b, 3},
        {"second own", false, false, false, true, &c, 4},
        {"first any beats all", true, true, true, true, &c, 1},
        {"second any beats own", false, true, false, true, &b, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        StateMachine m;
        int calls = 0;
        auto counted = [&calls](bool value) {
            return [&calls, value] {
                ++calls;
                return value;
            };
        };
        m.AddAnyTransition(c, counted(k.anyToC));
        m.AddAnyTransition(b, counted(k.anyToB));
        m.AddTransition(a, b, counted(k.ownToB));
        m.AddTransition(a, c, counted(k.ownToC));
        m.SetState(a);
        m.Tick();
        EXPECT_EQ(m._currentState, k.expected);
        EXPECT_EQ(calls, k.evaluated);
    }
}

TEST_F(Machine, AnAnyTransitionToTheCurrentStateHoldsItThere) {
    bool hold = true;
    int ownChecked = 0;
    machine.AddAnyTransition(b, Flag(hold));
    machine.AddTransition(b, a, [&ownChecked] {
        ++ownChecked;
        return true;
    });
    machine.SetState(b);
    // Chosen, re-enters nothing, and the state's own transitions are not looked at.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TickLog(), (Log{"b.tick"}));
    EXPECT_EQ(ownChecked, 0);
    hold = false;
    EXPECT_EQ(TickLog(), (Log{"b.exit", "a.enter", "a.tick"}));
    EXPECT_EQ(ownChecked, 1);
}

TEST_F(Machine, ASelfTransitionNeverReentersTheState) {
    machine.AddTransition(a, a, [] { return true; });
    machine.SetState(a);
    EXPECT_EQ(TickLog(), (Log{"a.tick"}));
    log.clear();
    machine.SetState(a);
    EXPECT_EQ(log, Log{});
}

TEST_F(Machine, ATransitionAddedWhileItsClassIsCurrentTakesEffectOnTheNextTick) {
    machine.AddTransition(a, c, [] { return false; });  // A has a list when it is entered
    machine.SetState(a);
    machine.AddTransition(a, b, [] { return true; });
    EXPECT_EQ(TickLog(), (Log{"a.exit", "b.enter", "b.tick"}));
}

TEST_F(Machine, AClassWithoutTransitionsWhenEnteredKeepsTheEmptyListUntilTheNextChange) {
    bool leave = false;
    machine.AddAnyTransition(c, Flag(leave));
    machine.AddTransition(c, b, [] { return true; });
    machine.SetState(b);  // B has no list yet
    machine.AddTransition(b, a, [] { return true; });
    EXPECT_EQ(TickLog(), (Log{"b.tick"}));
    EXPECT_EQ(machine._currentState, &b);

    // Through C and back: B's list is looked up again on entry and now fires.
    leave = true;
    machine.Tick();
    leave = false;
    machine.Tick();
    ASSERT_EQ(machine._currentState, &b);
    EXPECT_EQ(TickLog(), (Log{"b.exit", "a.enter", "a.tick"}));
}

TEST_F(Machine, ObjectsOfOneClassShareTheirTransitions) {
    StateA other{"a2", log};
    machine.AddTransition(a, b, [] { return true; });
    machine.SetState(other);
    EXPECT_EQ(TickLog(), (Log{"a2.exit", "b.enter", "b.tick"}));
}

TEST_F(Machine, TicksAndChangesAllocateNothing) {
    bool toB = false, toA = false;
    machine.AddTransition(a, b, Flag(toB));
    machine.AddTransition(b, a, Flag(toA));
    machine.AddAnyTransition(c, [] { return false; });
    machine.SetState(a);
    log.reserve(64);
    AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        toB = i % 2 == 0;
        toA = !toB;
        machine.Tick();
        log.clear();
    }
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace dh::testing
