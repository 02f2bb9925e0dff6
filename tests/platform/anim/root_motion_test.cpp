#include "anim_fixture.h"
#include "platform/anim/animation_system.h"
#include "platform/core/scene_object.h"

namespace dh::testing {
namespace {

using RootMotionTest = AnimFixture;

// Forward at 2 units per second during the first half of every pass.
constexpr std::string_view kLunge = R"({
  "layers": [{"name": "Base", "defaultState": "Lunge", "states": {
    "Lunge": {"length": 1, "loop": true, "rootMotion": {"velocity": [0, 0, 2], "from": 0, "to": 0.5}}}}]})";

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RootMotionTest, MovesTheObjectAlongItsFacingOnlyWhileSwitchedOn) {
    Animator& a = Make(kLunge);
    Transform& t = a.transform();
    t.SetPosition({5, 0, 0});
    t.SetRotation(Quat::Euler(0, 90, 0));  // facing +x

    Frames(4, 0.25f);
    ExpectNear(t.position(), {5, 0, 0});
    ExpectNear(a.deltaPosition(), {0, 0, 0});  // the last quarter is outside the window

    a.SetApplyRootMotion(true);
    Frames(1, 0.25f);
    ExpectNear(a.deltaPosition(), {0.5f, 0, 0});
    Frames(3, 0.25f);
    ExpectNear(t.position(), {6, 0, 0});

    // One step across a pass boundary covers the end of one window and the start of the next.
    a.Play("Lunge", 0, 0.25f);
    Frames(1, 1.0f / 3.0f);  // the longest frame the world allows
    a.SetSpeed(3);
    Frames(1, 1.0f / 3.0f);
    ExpectNear(t.position(), {6 + 0.5f + 1.0f, 0, 0});

    a.SetApplyRootMotion(false);
    Frames(4, 0.25f);
    ExpectNear(t.position(), {7.5f, 0, 0});
}

TEST_F(RootMotionTest, AMoverTakesOverTheMove) {
    Animator& a = Make(kLunge);
    a.SetApplyRootMotion(true);
    Vec3 moved;
    AnimationSystem::Of(world).SetRootMotionMover([&](SceneObject& o, Vec3 delta) {
        EXPECT_EQ(&o, &a.gameObject());
        moved += delta;
    });
    Frames(4, 0.25f);
    ExpectNear(moved, {0, 0, 1});
    ExpectNear(a.transform().position(), {0, 0, 0});
}

}  // namespace
}  // namespace dh::testing
