/*
 * Checks the order and timing of one World::Step: which phases run, how many fixed steps fit into
 * a frame, and when a new component gets its first calls. Systems and components write to a
 * journal or count their calls, and the tests compare that with what the given frame lengths
 * should produce. Scaled game time drives the fixed steps, whereas unscaled time follows the real
 * frame length. Many frame lengths are therefore chosen around the 0.02 s fixed step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using Frame = WorldFixture;

// Records the order of the engine's phases through a system and a component.
struct PhaseSystem : WorldSystem {
    std::vector<std::string>& journal;
    explicit PhaseSystem(std::vector<std::string>& j) : journal(j) {}
    void Input(World&) override { journal.push_back("input"); }
    // Logged as contacts: it runs after the components' own FixedUpdate within the fixed step.
    void FixedStep(World&) override { journal.push_back("contacts"); }
    void InterfaceEvents(World&) override { journal.push_back("clicks"); }
    void Animate(World&) override { journal.push_back("animate"); }
    void AfterLateUpdate(World&) override { journal.push_back("rig"); }
    void EndFrame(World&) override { journal.push_back("end"); }
};

TEST_F(Frame, PhasesRunInOrder) {
    std::vector<std::string> journal;
    world.AddSystem<PhaseSystem>(journal);
    world.CreateObject("A").AddComponent<Recorder>(journal, "a");
    journal.clear();  // drop the creation step
    // Exactly one fixed step long, so the fixed entries appear once in the journal.
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"input", "a.start", "a.fixed", "contacts", "clicks",
                                                 "a.update", "animate", "a.late", "rig", "end"}));
}

// The world stops calling the hooks a system lacks; the one it has must keep running, whichever.
TEST_F(Frame, ASystemsOnlyHookRunsEveryFrame) {
    struct Counts {
        int input = 0, fixed = 0, clicks = 0, after = 0, animate = 0, rig = 0, render = 0, end = 0;
    } n;
    // Each of these systems overrides a single hook and counts into its own field of n, so a hook
    // wrongly dropped shows up as a count below 3.
    struct InputOnly : WorldSystem {
        int& c;
        explicit InputOnly(int& counter) : c(counter) {}
        void Input(World&) override { ++c; }
    };
    struct FixedOnly : WorldSystem {
        int& c;
        explicit FixedOnly(int& counter) : c(counter) {}
        void FixedStep(World&) override { ++c; }
    };
    struct ClicksOnly : WorldSystem {
        int& c;
        explicit ClicksOnly(int& counter) : c(counter) {}
        void InterfaceEvents(World&) override { ++c; }
    };
    struct AfterOnly : WorldSystem {
        int& c;
        explicit AfterOnly(int& counter) : c(counter) {}
        void AfterUpdate(World&) override { ++c; }
    };
    struct AnimateOnly : WorldSystem {
        int& c;
        explicit AnimateOnly(int& counter) : c(counter) {}
        void Animate(World&) override { ++c; }
    };
    struct RigOnly : WorldSystem {
        int& c;
        explicit RigOnly(int& counter) : c(counter) {}
        void AfterLateUpdate(World&) override { ++c; }
    };
    struct RenderOnly : WorldSystem {
        int& c;
        explicit RenderOnly(int& counter) : c(counter) {}
        void Render(World&) override { ++c; }
    };
    struct EndOnly : WorldSystem {
        int& c;
        explicit EndOnly(int& counter) : c(counter) {}
        void EndFrame(World&) override { ++c; }
    };
    world.AddSystem<InputOnly>(n.input);
    world.AddSystem<FixedOnly>(n.fixed);
    world.AddSystem<ClicksOnly>(n.clicks);
    world.AddSystem<AfterOnly>(n.after);
    world.AddSystem<AnimateOnly>(n.animate);
    world.AddSystem<RigOnly>(n.rig);
    world.AddSystem<RenderOnly>(n.render);
    world.AddSystem<EndOnly>(n.end);
    // At 0.02 s a frame holds one fixed step, which lets FixedStep be held to the same count of 3
    // as the per-frame hooks.
    Frames(3, 0.02f);
    const std::pair<const char*, int> seen[] = {
        {"Input", n.input},       {"FixedStep", n.fixed}, {"InterfaceEvents", n.clicks},
        {"AfterUpdate", n.after}, {"Animate", n.animate}, {"AfterLateUpdate", n.rig},
        {"Render", n.render},     {"EndFrame", n.end}};
    for (const auto& [hook, count] : seen) EXPECT_EQ(count, 3) << hook;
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
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 = 50 steps.
    EXPECT_EQ(c.fixed, 50);
    EXPECT_FLOAT_EQ(c.fixedDt, 0.02f);  // frame time reads the fixed step inside a fixed step
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.0f / 60.0f);

    world.time().SetTimeScale(0);
    // Real time goes on from 1 s to 1.5 s during these frames, while game time stands still and no
    // fixed step falls due.
    Frames(30);
    EXPECT_EQ(c.fixed, 50);  // paused
    EXPECT_EQ(world.time().deltaTime(), 0.0f);
    EXPECT_NEAR(world.time().unscaledTime(), 1.5, 1e-5);

    world.time().SetTimeScale(0.5f);
    // One real second at half speed is 0.5 s of game time, or 25 more steps: 50 + 25 = 75.
    Frames(60);
    EXPECT_EQ(c.fixed, 75);
}

TEST_F(Frame, HitchIsCappedInGameTime) {
    world.Step(5.0f);
    // The cap applies to the scaled delta alone; the unscaled one keeps the full 5 s.
    EXPECT_FLOAT_EQ(world.time().deltaTime(), Time::kMaximumDeltaTime);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 5.0f);
}

TEST_F(Frame, NonFiniteTimeIsRefusedAndLoggedOncePerKind) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Bad {
        const char* what;
        float scale;  // set before the frame
        float frame;
    };
    // The last good scale, which must survive each bad one. The frame time cases set the same 0.5,
    // so there only the frame length is at fault.
    world.time().SetTimeScale(0.5f);
    for (const Bad& b : {
             Bad{"NaN time scale", nan, 0.1f},
             Bad{"infinite time scale", inf, 0.1f},
             Bad{"negative infinite time scale", -inf, 0.1f},
             Bad{"NaN frame time", 0.5f, nan},
             Bad{"infinite frame time", 0.5f, inf},
             Bad{"negative infinite frame time", 0.5f, -inf},
         }) {
        const double before = world.time().time(), unscaledBefore = world.time().unscaledTime();
        world.time().SetTimeScale(b.scale);
        EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f) << b.what;
        world.Step(b.frame);
        // A refused frame length counts as no time at all, but the step still runs.
        const float passed = std::isfinite(b.frame) ? b.frame : 0.0f;
        // With a bad scale and a 0.1 s frame, game time gains 0.5 * 0.1 = 0.05 s; with a bad frame
        // length it gains nothing. The normal frame that follows adds another 0.05 s in both
        // cases.
        EXPECT_NEAR(world.time().time(), before + 0.5 * passed, 1e-6) << b.what;
        EXPECT_NEAR(world.time().unscaledTime(), unscaledBefore + passed, 1e-6) << b.what;
        world.Step(0.1f);  // the clock goes on normally
        EXPECT_NEAR(world.time().time(), before + 0.5 * (passed + 0.1), 1e-6) << b.what;
        EXPECT_TRUE(std::isfinite(world.time().deltaTime())) << b.what;
    }
    // Three bad scales and three bad frame lengths leave two lines, one for each kind, so a value
    // that stays bad cannot flood the log.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("time scale"));
    EXPECT_TRUE(log.Contains("frame time"));
}

TEST_F(Frame, ComponentCreatedInFixedStepStartsBeforeFrameStep) {
    std::vector<std::string> journal;
    struct Spawner : Component {
        std::vector<std::string>* journal;
        bool done = false;
        void FixedUpdate() override {
            // Spawns once only; otherwise each later fixed step would add another object and more
            // journal entries.
            if (done) return;
            done = true;
            world().CreateObject("Late").AddComponent<Recorder>(*journal, "late");
        }
    };
    world.CreateObject("S").AddComponent<Spawner>().journal = &journal;
    // One fixed step, in which the component is made. It starts in time for this frame's Update,
    // but has no fixed entry because it was not there when the fixed step began.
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
    // Far shorter than a fixed step, so neither of the two frames runs one and the journal shows
    // frame calls alone. Awake comes at once on creation, while Start and the updates wait for the
    // second frame.
    world.Step(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.awake"}));
    world.Step(0.001f);
    EXPECT_EQ(journal, (std::vector<std::string>{"new.awake", "new.start", "new.update", "new.late"}));
}

}  // namespace
}  // namespace dh::testing
