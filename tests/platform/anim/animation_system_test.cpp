/*
 * Steps several animators in one world to show which of them the animation system advances, and
 * that it does so by scaled time.
 */
#include "platform/anim/animation_system.h"
#include "anim_fixture.h"
#include "platform/core/scene_object.h"

namespace dh::testing {
namespace {

using AnimationSystemTest = AnimFixture;

constexpr std::string_view kLoop =
    R"({"layers": [{"name": "Base", "defaultState": "Loop", "states": {"Loop": {"length": 1, "loop": true}}}]})";

TEST_F(AnimationSystemTest, AdvancesLiveEnabledAnimatorsOnActiveObjectsByGameTime) {
    Animator& running = Make(kLoop);
    Animator& disabled = Make(kLoop);
    Animator& inactive = Make(kLoop);
    Animator& destroyed = Make(kLoop);
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    world.Destroy(destroyed.gameObject());
    world.time().SetTimeScale(0.5f);

    // Four frames of 0.25 at half speed make 0.5 seconds, which is half of the one-second clip.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(running.NormalizedTime(0), 0.5f);
    EXPECT_FLOAT_EQ(disabled.NormalizedTime(0), 0.0f);
    EXPECT_FLOAT_EQ(inactive.NormalizedTime(0), 0.0f);
    // Only the destroyed animator leaves the count; the disabled and inactive ones stay
    // registered.
    EXPECT_EQ(AnimationSystem::Of(world).animatorCount(), 3u);

    // Stopped animators keep their place and go on from it.
    disabled.SetEnabled(true);
    Frames(2, 0.25f);
    // Two more frames add 2 × 0.25 × 0.5 = 0.25 to the 0 it had kept.
    EXPECT_FLOAT_EQ(disabled.NormalizedTime(0), 0.25f);
}

}  // namespace
}  // namespace dh::testing
