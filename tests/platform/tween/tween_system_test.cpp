/*
 * Steps a small world frame by frame and checks what tweens leave on a transform: values on the
 * way, exact end values, completion calls and the number still active. Most tests advance in
 * frames of 0.125 s, which binary floats hold exactly, so a tween of 0.25 or 0.5 s ends on a known
 * frame. Others change the time scale, kill a tween or destroy its target between steps. The last
 * test checks the curve functions directly, without a world.
 */
#include <algorithm>
#include <vector>

#include "alloc_counter.h"
#include "platform/tween/internal/tween_curves.h"
#include "tween_fixture.h"

namespace dh::testing {
namespace {

using Tweens = TweenFixture;

TEST_F(Tweens, ScaleToEasesOutAndEndsExactlyOnTarget) {
    t.SetLocalScale({1, 1, 1});
    int completions = 0;
    ScaleTo(t, {0, 2, 0.3f}, 1.0f).OnComplete([&] { ++completions; });
    Seconds(0.5f);
    // A linear tween would stand at exactly 0.5 here, which the strict bound rejects; a quadratic
    // ease-out from 1 to 0 would be at 0.25.
    EXPECT_LT(t.localScale().x, 0.5f) << "past halfway at half time: it eases out";
    EXPECT_GT(t.localScale().x, 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(t.localScale(), (Vec3{0, 2, 0.3f}));
    EXPECT_EQ(completions, 1);
    // Runs on past the end to show that the completion is called once and not on later frames.
    Seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TweenSystem::Of(world).activeCount(), 0u);
}

TEST_F(Tweens, MoveXToEndsExactlyAndLeavesTheOtherAxesFree) {
    // Moves the same object along y on every frame, so a tween that wrote back the whole position
    // would undo it.
    struct Riser : Component {
        void Update() override { transform().Translate({0, 1, 0}); }
    };
    t.SetPosition({-5, 0, 7});
    panel.AddComponent<Riser>();
    MoveXTo(t, 23.03f, 0.3f);
    Seconds(1);
    // The 0.3 s end between frames, in the third one at 0.375 s. The overshoot must not show, and
    // the target is compared without tolerance.
    EXPECT_EQ(t.position().x, 23.03f);
    // One second is eight frames, and Riser adds 1 in each.
    EXPECT_EQ(t.position().y, 8.0f);
    EXPECT_EQ(t.position().z, 7.0f);
}

TEST_F(Tweens, PunchScaleSwingsAroundTheStartAndReturnsExactly) {
    struct Case {
        float elasticity;
        bool swingsBelowStart;
    };
    for (Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.elasticity);
        const Vec3 start{1, 2, 1};
        t.SetLocalScale(start);
        PunchScale(t, {0.7f, 0.7f, 0.7f}, 0.8f, 10, c.elasticity);
        float lowest = start.x, highest = start.x;
        // 800 steps of 0.001 s cover the 0.8 s of the punch, fine enough to catch its peaks.
        for (int i = 0; i < 800; ++i) {
            world.Step(0.001f);
            lowest = std::min(lowest, t.localScale().x);
            highest = std::max(highest, t.localScale().x);
        }
        EXPECT_EQ(t.localScale(), start);
        EXPECT_GT(highest, start.x + 0.5f);
        // The punch size bounds the swing: from a start of 1 with a punch of 0.7, x stays between
        // 0.3 and 1.7.
        EXPECT_LE(highest, start.x + 0.7f);
        EXPECT_EQ(lowest < start.x - 0.3f, c.swingsBelowStart) << lowest;
        EXPECT_GE(lowest, start.x - 0.7f);
    }
}

TEST_F(Tweens, RunInGameTime) {
    ScaleTo(t, {2, 2, 2}, 0.5f);
    world.time().SetTimeScale(0);
    Seconds(10);
    EXPECT_EQ(t.localScale(), Vec3::One());
    world.time().SetTimeScale(0.5f);
    // At half speed seven frames give 0.4375 s of game time, just short of 0.5; the next frame
    // adds the missing 0.0625.
    Seconds(0.875f);
    EXPECT_NE(t.localScale(), (Vec3{2, 2, 2}));
    Seconds(kDt);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(Tweens, MadeDuringAFrameFirstMovesInTheNext) {
    struct Starter : Component {
        void Update() override {
            // The frame check starts the tween once; without it every update would begin another.
            if (world().time().frameCount() == 1) ScaleTo(transform(), {0, 0, 0}, 0.5f);
        }
    };
    panel.AddComponent<Starter>();
    world.Step(kDt);
    EXPECT_EQ(t.localScale(), Vec3::One());
    // Three frames after the starting one make 0.375 of 0.5 s. Had the starting frame counted too,
    // the scale would already be zero here.
    Seconds(0.375f);
    EXPECT_GT(t.localScale().x, 0.0f);
    Seconds(kDt);
    EXPECT_EQ(t.localScale(), Vec3::Zero());
}

TEST_F(Tweens, KilledTweenStaysWhereItIsWithoutCompleting) {
    bool completed = false;
    TweenHandle h = ScaleTo(t, {0, 0, 0}, 1);
    h.OnComplete([&] { completed = true; });
    Seconds(0.5f);
    EXPECT_TRUE(h.IsActive());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Vec3 heldAt = t.localScale();
    Seconds(1);
    EXPECT_EQ(t.localScale(), heldAt);
    EXPECT_FALSE(completed);
    h.Kill();  // harmless twice
    // A default handle refers to no tween, and both calls must accept that.
    TweenHandle{}.Kill();
    EXPECT_FALSE(TweenHandle{}.IsActive());
}

TEST_F(Tweens, DestroyedTargetStopsSilently) {
    bool completed = false;
    SceneObject& other = world.CreateObject("Hand");
    TweenHandle h = MoveXTo(other.transform(), 10, 0.5f);
    h.OnComplete([&] { completed = true; });
    // A tween on another object, to show that dropping the orphaned one leaves its neighbours
    // running.
    PunchScale(t, {1, 1, 1}, 0.5f, 5, 1);
    Seconds(0.25f);
    world.Destroy(other);
    // Checked before any further step: the handle has to notice the lost target at once.
    EXPECT_FALSE(h.IsActive());
    Seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(t.localScale(), Vec3::One()) << "the other tween ran on";
    EXPECT_EQ(TweenSystem::Of(world).activeCount(), 0u);
}

TEST_F(Tweens, CompletionMayChainAnotherTween) {
    std::vector<int> order;
    SceneObject& crowd = world.CreateObject("Crowd");
    ScaleTo(t, {2, 2, 2}, 0.25f).OnComplete([&] {
        order.push_back(1);
        // Made inside the first tween's completion, in the frame that ends it, so its own 0.25 s
        // fill exactly the next two frames.
        ScaleTo(t, {3, 3, 3}, 0.25f).OnComplete([&] { order.push_back(2); });
        // Enough new tweens to move the running ones in memory while this call runs.
        for (int i = 0; i < 40; ++i) MoveXTo(crowd.transform(), 1, 10);
    });
    Seconds(0.25f);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    Seconds(0.25f);
    EXPECT_EQ(t.localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Tweens, LaterTweenOnTheSameValueWins) {
    PunchScale(t, {0.7f, 0.7f, 0.7f}, 0.8f, 10, 1);
    Seconds(0.25f);
    // Both tweens write the scale in this frame; the newer one's value is what remains.
    ScaleTo(t, {0, 0, 0}, 0.125f);
    Seconds(0.125f);
    EXPECT_EQ(t.localScale(), Vec3::Zero());
    Seconds(0.25f);
    // The punch still runs and shows the object again; it is the caller's to kill it.
    EXPECT_NE(t.localScale(), Vec3::Zero());
}

TEST_F(Tweens, ZeroDurationEndsAtTheFirstUpdate) {
    ScaleTo(t, {4, 4, 4}, 0);
    // With time stopped the step brings no game time, and elapsed over duration would be 0 / 0, so
    // the end cannot depend on that quotient.
    world.time().SetTimeScale(0);
    world.Step(kDt);
    EXPECT_EQ(t.localScale(), (Vec3{4, 4, 4}));
}

TEST_F(Tweens, SteadyStateFramesAllocateNothing) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 20; ++i) objects.push_back(&world.CreateObject("O"));
    for (SceneObject* o : objects) {
        // Durations of 100 s outlast the 80 counted frames, so no tween finishes during the count.
        PunchScale(o->transform(), {1, 1, 1}, 100, 10, 1);
        MoveXTo(o->transform(), 50, 100);
    }
    world.Step(kDt);
    // Destroyed outside the count: the engine's first destruction grows its own id free list.
    // Dropping the orphaned tweens is counted.
    world.Destroy(*objects[0]);
    AllocationCounter counter;
    Seconds(10);
    EXPECT_EQ(counter.count(), 0);
    AllocationCounter probe;
    world.CreateObject("Probe");
    EXPECT_GT(probe.count(), 0) << "the counter sees allocations";
}

TEST(TweenCurves, PunchIsZeroAtBothEndsAndEaseOutSpansZeroToOne) {
    const Vec3 punch{1, 2, 3};
    EXPECT_EQ(PunchOffset(punch, 0, 10, 1), Vec3::Zero());
    EXPECT_EQ(PunchOffset(punch, 1, 10, 1), Vec3::Zero());
    // Progress beyond 1 counts as the end, so a late frame leaves no offset behind.
    EXPECT_EQ(PunchOffset(punch, 2, 10, 1), Vec3::Zero());
    // A quarter of the first of 10 oscillations: the full punch, less the decay so far.
    EXPECT_NEAR(PunchOffset(punch, 0.025f, 10, 1).y, 2 * 0.975f, 1e-5);
    EXPECT_EQ(EaseOutQuad(0), 0.0f);
    EXPECT_EQ(EaseOutQuad(1), 1.0f);
    // 1 - (1 - 0.5) * (1 - 0.5) = 0.75.
    EXPECT_FLOAT_EQ(EaseOutQuad(0.5f), 0.75f);
}

}  // namespace
}  // namespace dh::testing
