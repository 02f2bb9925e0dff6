// The frame visits only started components that have a step, yet must behave as if it walked every
// component in creation order, and a start that waits for a change must run once the change comes.
#include <gtest/gtest.h>

#include <functional>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using StepVisits = WorldFixture;
using Journal = std::vector<std::string>;

// A start that had to wait (disabled, inactive object, inactive parent) runs on the first frame
// after the change, however many frames went by before.
TEST_F(StepVisits, WaitingStartRunsAfterTheChange) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&holder, Recorder&r)> hold, release;
    };
    const Case cases[] = {
        {"enable", [](SceneObject&, Recorder& r) { r.SetEnabled(false); },
         [](SceneObject&, Recorder& r) { r.SetEnabled(true); }},
        {"activate", [](SceneObject& o, Recorder&) { o.SetActive(false); },
         [](SceneObject& o, Recorder&) { o.SetActive(true); }},
        {"reparent",
         [this](SceneObject& o, Recorder&) {
             SceneObject& off = world.CreateObject("Off");
             off.SetActive(false);
             o.SetParent(&off, false);
         },
         [](SceneObject& o, Recorder&) { o.SetParent(nullptr, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        SceneObject& o = world.CreateObject(c.name);
        Recorder* r = nullptr;
        {
            World::CreationBatch batch(world);
            r = &o.AddComponent<Recorder>(journal, "r");
            c.hold(o, *r);
        }
        Frames(5);
        for (const std::string& line : journal) EXPECT_NE(line, "r.start");
        c.release(o, *r);
        journal.clear();  // a wake-up on activation is not what this is about
        world.Step(0.001f);
        EXPECT_EQ(journal, (Journal{"r.start", "r.update", "r.late"})) << ::testing::PrintToString(journal);
        world.Destroy(o);
        world.Step(0.001f);
    }
}

// Components without steps in between, destruction and new arrivals keep the creation order.
TEST_F(StepVisits, OrderSurvivesStepLessComponentsAndDestruction) {
    Journal journal;
    SceneObject& a = world.CreateObject("A");
    a.AddComponent<Recorder>(journal, "a");
    world.CreateObject("Plain").AddComponent<Component>();
    world.CreateObject("B").AddComponent<Recorder>(journal, "b");
    world.CreateObject("Plain2").AddComponent<Component>();
    Frames(2);
    world.Destroy(a);
    world.CreateObject("C").AddComponent<Recorder>(journal, "c");
    world.CreateObject("Plain3").AddComponent<Component>();
    world.Step(0.001f);  // c starts
    journal.clear();
    world.Step(0.001f);
    EXPECT_EQ(journal, (Journal{"b.update", "c.update", "b.late", "c.late"}));
}

// A step may switch a later component on or off; that counts already in the same pass.
TEST_F(StepVisits, SwitchDuringAStepCountsInTheSamePass) {
    Journal journal;
    struct Switcher : Component {
        Component* target = nullptr;
        void Update() override { target->SetEnabled(!target->enabled()); }
    };
    Switcher& s = world.CreateObject("S").AddComponent<Switcher>();
    Recorder& r = world.CreateObject("R").AddComponent<Recorder>(journal, "r");
    s.target = &r;
    world.Step(0.001f);  // starts both; the switcher turns r off before its update
    EXPECT_EQ(journal, (Journal{"r.awake", "r.start"}));
    journal.clear();
    world.Step(0.001f);  // and back on
    EXPECT_EQ(journal, (Journal{"r.update", "r.late"}));
}

// A class with only some steps keeps getting those, frame after frame.
TEST_F(StepVisits, PartialOverridesKeepTheirSteps) {
    Journal journal;
    struct LateOnly : Component {
        Journal* journal = nullptr;
        void LateUpdate() override { journal->push_back("late"); }
    };
    struct FixedOnly : Component {
        Journal* journal = nullptr;
        void FixedUpdate() override { journal->push_back("fixed"); }
    };
    world.CreateObject("L").AddComponent<LateOnly>().journal = &journal;
    world.CreateObject("F").AddComponent<FixedOnly>().journal = &journal;
    for (int frame = 0; frame < 4; ++frame) {
        journal.clear();
        world.Step(Time::kFixedDeltaTime);
        EXPECT_EQ(journal, (Journal{"fixed", "late"})) << "frame " << frame;
    }
}

}  // namespace
}  // namespace dh::testing
