#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "world_fixture.h"

namespace dh::testing {
namespace {

using Routines = WorldFixture;

struct Runner : Component {
    std::vector<std::string> log;
    Routine WaitThenNote(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds{seconds};
        log.push_back("after " + std::to_string(world().time().frameCount()));
    }
    Routine EveryFrame() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine FixedThenFrameTime() {
        co_await NextFixedStep{};
        log.push_back("dt " + std::to_string(world().time().deltaTime()));
    }
    void Ping() { log.push_back("ping"); }
    const OperationTable* Operations() const override {
        static const OperationTable table{{"Ping", Op<&Runner::Ping>}};
        return &table;
    }
};

TEST_F(Routines, RunSynchronouslyToFirstWaitThenResumeInGameTime) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    Frames(1, 0.1f);
    r.StartRoutine(r.WaitThenNote(0.25f));
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin"}));
    Frames(2, 0.1f);  // t = 0.3: 0.2 s since the start
    EXPECT_EQ(r.log.size(), 1u);
    Frames(1, 0.1f);
    EXPECT_EQ(r.log.back(), "after 4");

    world.time().SetTimeScale(0);
    r.StartRoutine(r.WaitThenNote(0.05f));
    Frames(10, 0.1f);
    EXPECT_EQ(r.log.back(), "begin");  // game time stands still
}

TEST_F(Routines, NextFrameWaitsAFullFrame) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    r.StartRoutine(r.EveryFrame());
    EXPECT_EQ(r.log.size(), 1u);
    Frames(3);
    EXPECT_EQ(r.log.size(), 4u);  // once per frame, not twice in the starting frame
}

TEST_F(Routines, FrameTimeReadsFixedStepRightAfterFixedStep) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    r.StartRoutine(r.FixedThenFrameTime());
    world.Step(0.05f);
    ASSERT_EQ(r.log.size(), 1u);
    EXPECT_EQ(r.log[0], "dt " + std::to_string(0.02f));
}

TEST_F(Routines, StopWithObjectButNotWhenDisabled) {
    SceneObject& o = world.CreateObject("R");
    auto& r = o.AddComponent<Runner>();
    r.StartRoutine(r.EveryFrame());
    r.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(r.log.size(), 3u);
    std::vector<std::string>* runLog = &r.log;
    world.Destroy(o);
    EXPECT_EQ(runLog->size(), 3u);
    Frames(1);
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
}

TEST_F(Routines, StopRoutineById) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    RoutineId id = r.StartRoutine(r.EveryFrame());
    Frames(1);
    r.StopRoutine(id);
    Frames(3);
    EXPECT_EQ(r.log.size(), 2u);
}

TEST_F(Routines, DelayedCallsRunWhenDisabledButNotWhenDestroyed) {
    SceneObject& a = world.CreateObject("A");
    auto& ra = a.AddComponent<Runner>();
    auto& rb = world.CreateObject("B").AddComponent<Runner>();
    ra.Invoke("Ping", 0.1f);
    rb.Invoke("Ping", 0.1f);
    ra.SetEnabled(false);
    EXPECT_TRUE(ra.IsInvoking("Ping"));
    Frames(1, 0.05f);
    EXPECT_TRUE(ra.log.empty());
    Frames(1, 0.05f);
    EXPECT_EQ(ra.log, (std::vector<std::string>{"ping"}));  // disabled, still runs

    // A call pending on a destroyed object never runs.
    struct Counted : Runner {
        int* pings;
        void Ping() { ++*pings; }
        const OperationTable* Operations() const override {
            static const OperationTable table{{"Ping", Op<&Counted::Ping>}};
            return &table;
        }
    };
    int pings = 0;
    SceneObject& c = world.CreateObject("C");
    auto& counted = c.AddComponent<Counted>();
    counted.pings = &pings;
    counted.Invoke("Ping", 0.1f);
    world.Destroy(c);
    Frames(4, 0.05f);
    EXPECT_EQ(pings, 0);
    EXPECT_EQ(rb.log.size(), 1u);
}

TEST_F(Routines, UnknownOperationNameIsAProgrammingError) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    EXPECT_THROW(r.Invoke("Pong", 1), std::logic_error);
}

TEST_F(Routines, CancelInvoke) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    r.Invoke("Ping", 0.01f);
    r.CancelInvoke("Ping");
    Frames(3);
    EXPECT_TRUE(r.log.empty());
}

TEST_F(Routines, StoppedRoutineGoesAtOnceAndItsIdNeverStopsALaterOne) {
    auto& r = world.CreateObject("R").AddComponent<Runner>();
    const RoutineId first = r.StartRoutine(r.WaitThenNote(100));
    ASSERT_EQ(world.routines().liveRoutineCount(), 1u);
    r.StopRoutine(first);
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);  // not held until its wait comes due

    const RoutineId second = r.StartRoutine(r.EveryFrame());  // may reuse the first one's slot
    EXPECT_FALSE(second == first);
    r.StopRoutine(first);
    Frames(2);
    EXPECT_EQ(world.routines().liveRoutineCount(), 1u);
    EXPECT_EQ(r.log, (std::vector<std::string>{"begin", "tick", "tick", "tick"}));
}

// A routine that stops itself, or all of its component's routines, while it runs goes on to its
// next wait and is never resumed; its siblings go at once.
TEST_F(Routines, RoutineStoppingItselfWhileRunningEndsAtItsNextWait) {
    struct SelfStopper : Runner {
        RoutineId self{};
        bool all = false;
        Routine StopMidway() {
            log.push_back("a");
            co_await NextFrame{};
            if (all)
                StopAllRoutines();
            else
                StopRoutine(self);
            log.push_back("b");
            co_await NextFrame{};
            log.push_back("c");
        }
    };
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "StopAllRoutines" : "StopRoutine");
        auto& r = world.CreateObject("R").AddComponent<SelfStopper>();
        r.all = all;
        r.self = r.StartRoutine(r.StopMidway());
        r.StartRoutine(r.EveryFrame());
        Frames(3);
        const std::vector<std::string> tickOnce{"a", "tick", "b"};
        const std::vector<std::string> tickOn{"a", "tick", "b", "tick", "tick", "tick"};
        EXPECT_EQ(r.log, all ? tickOnce : tickOn);
        EXPECT_EQ(world.routines().liveRoutineCount(), all ? 0u : 1u);
        world.Destroy(r.gameObject());
        Frames(1);
    }
}

// Many routines due in one frame resume in the order they began waiting, also when some of them
// stop others that are due after them.
TEST_F(Routines, ManyRoutinesEndingInOneFrameRunInOrderAndLeaveNothing) {
    struct Counter : Component {
        std::vector<int> ran;
        std::vector<RoutineId> ids;
        Routine Note(int i) {
            co_await NextFrame{};
            ran.push_back(i);
            if (i % 3 == 0 && static_cast<size_t>(i + 1) < ids.size())
                StopRoutine(ids[static_cast<size_t>(i + 1)]);
        }
    };
    auto& c = world.CreateObject("C").AddComponent<Counter>();
    constexpr int kCount = 3000;
    for (int i = 0; i < kCount; ++i) c.ids.push_back(c.StartRoutine(c.Note(i)));
    EXPECT_EQ(world.routines().liveRoutineCount(), static_cast<size_t>(kCount));
    Frames(1);
    std::vector<int> expected;
    for (int i = 0; i < kCount; ++i)
        if (i % 3 != 1) expected.push_back(i);
    EXPECT_EQ(c.ran, expected);
    EXPECT_EQ(world.routines().liveRoutineCount(), 0u);
}

// Timed waits that fall due in one frame resume in the order they began, whatever their lengths;
// a wait of no length waits for the next frame, and one of NaN seconds never falls due.
TEST_F(Routines, TimedWaitsDueTogetherResumeInTheOrderTheyBegan) {
    struct Sleeper : Component {
        std::vector<int> woke;
        Routine Sleep(int i, float seconds) {
            co_await WaitForSeconds{seconds};
            woke.push_back(i);
        }
    };
    auto& s = world.CreateObject("S").AddComponent<Sleeper>();
    Frames(1, 0.1f);
    const float lengths[] = {0.5f, 0.05f, 0.25f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.15f};
    for (int i = 0; i < 6; ++i) s.StartRoutine(s.Sleep(i, lengths[i]));
    const struct {
        int frames;
        float dt;
        std::vector<int> woke;
    } steps[] = {
        {1, 0.1f, {1, 4}}, {1, 0.2f, {1, 4, 2, 5}}, {3, 0.1f, {1, 4, 2, 5, 0}}, {60, 0.1f, {1, 4, 2, 5, 0}}};
    for (const auto& step : steps) {
        Frames(step.frames, step.dt);
        EXPECT_EQ(s.woke, step.woke);
    }
    EXPECT_EQ(world.routines().liveRoutineCount(), 1u);  // the NaN wait holds its routine
}

// Every two seconds of game time an attack starts a short routine and a delayed call on every
// enemy; once the first attacks have warmed the lists and the frame pool, frames allocate nothing.
TEST_F(Routines, SteadyFramesWithAttacksAllocateNothingOnceWarm) {
    struct Enemy : Component {
        int hits = 0;
        Routine Flinch() {
            std::string label = "flinching";  // a frame bigger than the bare minimum
            co_await WaitForSeconds{0.3f};
            co_await NextFixedStep{};
            hits += static_cast<int>(label.size() > 0);
        }
        void Recover() {}
        const OperationTable* Operations() const override {
            static const OperationTable table{{"Recover", Op<&Enemy::Recover>}};
            return &table;
        }
    };
    struct Attacker : Component {
        std::vector<Enemy*> enemies;
        float since = 0;
        void Update() override {
            since += world().time().deltaTime();
            if (since < 2.0f) return;
            since -= 2.0f;
            for (Enemy* e : enemies) {
                e->StartRoutine(e->Flinch());
                e->Invoke("Recover", 0.5f);
            }
        }
    };
    auto& attacker = world.CreateObject("Player").AddComponent<Attacker>();
    for (int i = 0; i < 20; ++i)
        attacker.enemies.push_back(&world.CreateObject("Enemy").AddComponent<Enemy>());
    Frames(5 * 60);
    const int hitsBefore = attacker.enemies[0]->hits;
    AllocationCounter counter;
    Frames(6 * 60);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(attacker.enemies[0]->hits - hitsBefore, 3);
}

// Delayed calls due in the same frame see each other as they stand: a cancelled one does not run,
// pending ones are still reported, and one scheduled meanwhile waits for a later frame.
TEST_F(Routines, DelayedCallsDueTogetherSeeEachOther) {
    struct Caller : Component {
        std::vector<std::string> log;
        void First() {
            log.push_back(IsInvoking("Second") ? "first sees second" : "first alone");
            CancelInvoke("Second");
            Invoke("Third", 0);
        }
        void Second() { log.push_back("second"); }
        void Third() { log.push_back("third"); }
        const OperationTable* Operations() const override {
            static const OperationTable table{{"First", Op<&Caller::First>},
                                              {"Second", Op<&Caller::Second>},
                                              {"Third", Op<&Caller::Third>}};
            return &table;
        }
    };
    auto& c = world.CreateObject("C").AddComponent<Caller>();
    c.Invoke("First", 0.01f);
    c.Invoke("Second", 0.01f);
    Frames(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"first sees second"}));
    EXPECT_TRUE(c.IsInvoking("Third"));
    EXPECT_FALSE(c.IsInvoking("Second"));
    EXPECT_EQ(world.routines().pendingCallCount(), 1u);
    Frames(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"first sees second", "third"}));
    EXPECT_EQ(world.routines().pendingCallCount(), 0u);
}

// A delayed call runs when it falls due, also when it is sooner than every call already waiting,
// and when it was scheduled by another call as that one ran.
TEST_F(Routines, DelayedCallsRunWhenDueWhateverWaitsBeside) {
    struct Caller : Component {
        std::vector<std::string> log;
        void Late() { log.push_back("late"); }
        void Soon() {
            log.push_back("soon");
            Invoke("Sooner", 0.15f);
        }
        void Sooner() { log.push_back("sooner"); }
        const OperationTable* Operations() const override {
            static const OperationTable table{
                {"Late", Op<&Caller::Late>}, {"Soon", Op<&Caller::Soon>}, {"Sooner", Op<&Caller::Sooner>}};
            return &table;
        }
    };
    auto& c = world.CreateObject("C").AddComponent<Caller>();
    c.Invoke("Late", 1.0f);
    c.Invoke("Soon", 0.25f);
    const struct {
        int frames;
        std::vector<std::string> log;
    } steps[] = {{1, {}},
                 {2, {"soon"}},                     // t = 0.3
                 {1, {"soon"}},                     // 0.4: "Sooner" is due at 0.45
                 {1, {"soon", "sooner"}},           // 0.5
                 {4, {"soon", "sooner"}},           // 0.9
                 {2, {"soon", "sooner", "late"}}};  // 1.1
    for (const auto& step : steps) {
        Frames(step.frames, 0.1f);
        EXPECT_EQ(c.log, step.log);
    }
    EXPECT_EQ(world.routines().pendingCallCount(), 0u);
}

}  // namespace
}  // namespace dh::testing
