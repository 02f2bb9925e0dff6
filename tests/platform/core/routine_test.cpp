#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dh::testing
