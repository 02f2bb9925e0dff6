#include <gtest/gtest.h>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using Frame = WorldFixture;

// Records the order of the engine's phases through a system and a component.
struct PhaseSystem : WorldSystem {
    std::vector<std::string>& journal;
    explicit PhaseSystem(std::vector<std::string>& j) : journal(j) {}
    void Input(World&) override { journal.push_back("input"); }
    void FixedStep(World&) override { journal.push_back("contacts"); }
    void Animate(World&) override { journal.push_back("animate"); }
    void AfterLateUpdate(World&) override { journal.push_back("rig"); }
    void EndFrame(World&) override { journal.push_back("end"); }
};

TEST_F(Frame, PhasesRunInOrder) {
    std::vector<std::string> journal;
    world.AddSystem<PhaseSystem>(journal);
    world.CreateObject("A").AddComponent<Recorder>(journal, "a");
    journal.clear();  // drop the creation step
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "a.start", "a.fixed", "contacts", "a.update", "animate",
                                                 "a.late", "rig", "end"}));
}

TEST_F(Frame, FixedStepsFollowAccumulatedScaledTime) {
    struct Counter : Component {
        int fixed = 0;
        float fixedDt = 0;
        void FixedUpdate() override {
            ++fixed;
            fixedDt = world().time().deltaTime();
        }
    };
    auto& c = world.CreateObject("C").AddComponent<Counter>();
    Frames(60, 1.0f / 60.0f);  // one second
    EXPECT_EQ(c.fixed, 50);
    EXPECT_FLOAT_EQ(c.fixedDt, 0.02f);  // frame time reads the fixed step inside a fixed step
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.0f / 60.0f);

    world.time().SetTimeScale(0);
    Frames(30);
    EXPECT_EQ(c.fixed, 50);  // paused
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    EXPECT_NEAR(world.time().unscaledTime(), 1.5, 1e-5);

    world.time().SetTimeScale(0.5f);
    Frames(60);
    EXPECT_EQ(c.fixed, 75);
}

TEST_F(Frame, HitchIsCappedInGameTime) {
    world.Step(5.0f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 5.0f);
}

TEST_F(Frame, ComponentCreatedInFixedStepStartsBeforeFrameStep) {
    std::vector<std::string> journal;
    struct Spawner : Component {
        std::vector<std::string>* journal;
        bool done = false;
        void FixedUpdate() override {
            if (done) return;
            done = true;
            world().CreateObject("Late").AddComponent<Recorder>(*journal, "late");
        }
    };
    world.CreateObject("S").AddComponent<Spawner>().journal = &journal;
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.awake", "late.start", "late.update", "late.late"}));
}

TEST_F(Frame, ComponentCreatedDuringFrameStepWaitsForNextFrame) {
    std::vector<std::string> journal;
    struct Spawner : Component {
        std::vector<std::string>* journal;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            world().CreateObject("New").AddComponent<Recorder>(*journal, "new");
        }
    };
    world.CreateObject("S").AddComponent<Spawner>().journal = &journal;
    world.Step(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.awake"}));
    world.Step(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.awake", "new.start", "new.update", "new.late"}));
}

}  // namespace
}  // namespace dh::testing
