/*
 * Drives the main camera through virtual cameras and checks where it ends up after whole world
 * steps. A test sets targets, offset, damping or priority on a virtual camera, runs frames, and
 * compares the main camera's position, facing and field of view. Targets are held through
 * ObjectRef, so a destroyed one can be noticed instead of followed. Further tests cover how the
 * main camera is chosen and that steady frames do not allocate.
 */
#include <vector>

#include "alloc_counter.h"
#include "camera_fixture.h"

namespace dh::testing {
namespace {

using Rig = CameraFixture;

TEST_F(Rig, MainCameraFollowsWithOffsetLooksAtTargetAndTakesTheLens) {
    SceneObject& enemy = world.CreateObject("Enemy");
    enemy.transform().SetPosition({4, 0, 20});
    player.transform().SetPosition({1, 0, 5});
    vcam.follow = ObjectRef(&player);
    vcam.lookAt = ObjectRef(&enemy);
    // The offset is added along world axes here: a player at (1, 0, 5) puts the camera at (1, 3,
    // -1), and after the move to (-2, 1, 0) at (-2, 4, -6). The facing is checked from the new
    // position, so aiming has to come after moving.
    vcam.followOffset = {0, 3, -6};
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {1, 3, -1}));
    EXPECT_TRUE(Near(main.transform().forward(), DirectionTo({4, 0, 20})));
    EXPECT_EQ(main.fieldOfView, 60.0f);

    vcam.lens.fieldOfView = 40;
    player.transform().SetPosition({-2, 1, 0});
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {-2, 4, -6}));
    EXPECT_TRUE(Near(main.transform().forward(), DirectionTo({4, 0, 20})));
    EXPECT_EQ(main.fieldOfView, 40.0f);
    // The virtual camera moves as well; it does not just pass a pose on to the main one.
    EXPECT_TRUE(Near(vcam.transform().position(), CameraPosition()));
}

TEST_F(Rig, RunsAfterTheLateFrameStep) {
    // Moves the player one unit in each late update. After three frames the camera must be at 3; a
    // rig that ran before LateUpdate would trail at 2.
    struct LateMover : Component {
        void LateUpdate() override { transform().Translate({0, 0, 1}); }
    };
    player.AddComponent<LateMover>();
    vcam.follow = ObjectRef(&player);
    vcam.followOffset = {0, 0, 0};
    Frames(3);
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, 3}));
}

TEST_F(Rig, WithoutLookAtKeepsItsOwnRotationAndWithoutFollowItsOwnPlace) {
    // With neither target set, the pose given here is taken over unchanged.
    vcam.transform().SetPositionAndRotation({7, 8, 9}, Quat::Euler(20, 45, 0));
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {7, 8, 9}));
    EXPECT_LT(Angle(main.transform().rotation(), Quat::Euler(20, 45, 0)), 0.01f);
}

TEST_F(Rig, OffsetInTargetSpaceTurnsWithTheTarget) {
    player.transform().SetPositionAndRotation({0, 0, 0}, Quat::Euler(0, 90, 0));
    vcam.follow = ObjectRef(&player);
    // The default offset is 10 units back along z. Turning it with the target by 90 degrees moves
    // that to 10 units back along x.
    vcam.followSpace = FollowSpace::Target;
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {-10, 0, 0}));  // behind a target that faces +x
}

TEST_F(Rig, DestroyedFollowTargetHoldsTheCameraStillUntilANewOneIsSet) {
    vcam.follow = ObjectRef(&player);
    vcam.lookAt = ObjectRef(&player);
    player.transform().SetPosition({0, 0, 5});
    Frames(1);
    const Vec3 heldAt = CameraPosition();
    const Quat heldFacing = main.transform().rotation();
    world.Destroy(player);
    Frames(5);
    // Compared exactly rather than with Near, because a lost target must leave the pose untouched,
    // not merely close. The player reference must not be used after the destruction, so the new
    // target gets its own.
    EXPECT_EQ(CameraPosition(), heldAt);
    EXPECT_EQ(main.transform().rotation(), heldFacing);

    SceneObject& next = world.CreateObject("Player");
    next.transform().SetPosition({10, 0, 0});
    vcam.lookAt = ObjectRef(&next);
    vcam.follow = ObjectRef(&next);
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {10, 0, -10}));
    EXPECT_TRUE(Near(main.transform().forward(), DirectionTo({10, 0, 0})));
}

TEST_F(Rig, DampingEasesTowardsTheTargetInGameTimeAfterCuttingIn) {
    vcam.follow = ObjectRef(&player);
    vcam.followOffset = {0, 0, 0};
    vcam.damping = 1;
    player.transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, 0}));  // cut in on the first live frame

    // A jump of 10 units after the first frame has placed the camera without easing. Eight frames
    // of 0.125 s make up one second, the length set as damping, in which 9.9 of the 10 units are
    // covered.
    player.transform().SetPosition({10, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        xs.push_back(CameraPosition().x);
    }
    // Strictly rising positions that stay below 10 mean that the camera neither stalls nor
    // overshoots.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]);
    EXPECT_NEAR(xs.back(), 9.9f, 1e-3f);  // 1 s: 99% of the way
    EXPECT_LT(xs.back(), 10.0f);

    // Easing uses game time, so with the scale at zero the remaining gap stays exactly as it is.
    world.time().SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(CameraPosition().x, xs.back());
}

TEST_F(Rig, HighestPriorityLiveCameraDrivesAndCutsInWhenItTakesOver) {
    // This camera has no target and stays at x = 1, while the other follows the player from 10
    // units behind. The position alone therefore tells which one is live.
    vcam.transform().SetPosition({1, 0, 0});
    VirtualCamera& close = world.CreateObject("Close").AddComponent<VirtualCamera>();
    close.transform().SetPosition({2, 0, 0});
    close.lens.fieldOfView = 30;
    close.follow = ObjectRef(&player);
    close.damping = 5;
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, -10})) << "equal priority: the later camera";
    EXPECT_EQ(CameraRigSystem::Of(world).LiveCamera(), &close);

    vcam.priority = 11;
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {1, 0, 0}));
    EXPECT_EQ(main.fieldOfView, 60.0f);

    vcam.gameObject().SetActive(false);
    // The other camera takes over again just as its target jumps to z = 50. With a damping of 5 an
    // eased move would still be far off after one frame, so reaching 40 proves the cut.
    player.transform().SetPosition({0, 0, 50});
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), {0, 0, 40})) << "taking over cuts, without damping";
    EXPECT_EQ(main.fieldOfView, 30.0f);
}

TEST_F(Rig, MainCameraIsTheTaggedOneElseTheFirst) {
    Camera& plain = world.CreateObject("Plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &main);
    // The tag moves to the camera created second, so tag and creation order now point to different
    // cameras.
    main.gameObject().SetTag("Untagged");
    plain.gameObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(world), &plain) << "the tag wins over creation order";
    plain.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), &main) << "no usable tagged camera: the first";
    plain.SetEnabled(true);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), &plain);
    // No step follows, so the lookup must already pass over the destroyed camera. The other one is
    // still disabled, which leaves none.
    world.Destroy(plain.gameObject());
    EXPECT_EQ(Camera::main(world), nullptr);

    Log otherLog;
    MemoryKeyValueStore otherPrefs;
    World empty{{otherLog, otherPrefs}, 1};
    EXPECT_EQ(Camera::main(empty), nullptr);
    // Stepping a world without a camera must also complete.
    empty.Step(kDt);
}

TEST_F(Rig, SteadyStateFramesAllocateNothing) {
    vcam.follow = ObjectRef(&player);
    vcam.lookAt = ObjectRef(&player);
    vcam.damping = 0.5f;
    // Lets the camera cut in and lists grow before counting starts. The loop then moves the target
    // and the lens every frame, so the rig has real work to do.
    Frames(2);
    AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        player.transform().Translate({0.1f, 0, 0.2f});
        vcam.lens.fieldOfView = 40 + static_cast<float>(i % 20);
        world.Step(kDt);
    }
    EXPECT_EQ(counter.count(), 0);
    AllocationCounter probe;
    world.CreateObject("Probe");
    EXPECT_GT(probe.count(), 0) << "the counter sees allocations";
}

}  // namespace
}  // namespace dh::testing
