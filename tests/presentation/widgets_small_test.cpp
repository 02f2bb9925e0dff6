/*
 * Checks four small components by their visible results: a bar's fill amount, a label's facing, an
 * object's turning and moving, and the drag threshold in the UI system. A test builds an object in
 * a bare world, adds the component, sets its public fields and steps the world in fixed frames
 * before reading the result. The drag threshold tests step no frames, since that component acts
 * while it is being created or when called directly.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"
#include "presentation/adaptive_drag_threshold.h"
#include "presentation/auto_rotate.h"
#include "presentation/progress_bar.h"
#include "presentation/ui_face_camera.h"

namespace dh {
namespace {

// Sixty of these steps make one second of game time, which the speeds below rely on.
constexpr float kDt = 1.0f / 60.0f;

struct Widgets : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    // Declared after log and prefs because it is built from them: members are constructed in
    // declaration order and destroyed in reverse.
    World world{{log, prefs}, 1};

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    // One distance covers all three axes. A not-a-number coordinate makes the comparison false, so
    // it counts as a failure.
    if (Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

TEST_F(Widgets, ProgressBarStartsFullThenShowsTheRatioWithinEmptyAndFull) {
    SceneObject& object = world.CreateObject("Health Bar");
    Image& fill = object.AddComponent<Image>();
    fill.type = ImageType::Filled;
    // Neither empty nor full, so the 1 expected after the first frame must have been written by
    // the bar.
    fill.SetFillAmount(0.3f);
    ProgressBar& bar = object.AddComponent<ProgressBar>();
    bar.bar = &fill;
    Frames(1);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 1);

    struct Case {
        float current, max, fill;
    };
    // A maximum of 0 or less has nothing to fill: empty, not full or not-a-number.
    for (Case c : {Case{25, 100, 0.25f}, Case{-5, 100, 0}, Case{150, 100, 1}, Case{3, 0, 0}, Case{0, 0, 0},
                   Case{5, -10, 0}}) {
        // 150 of 100 gives 1.5 and is held at 1; -5 of 100 gives -0.05 and is held at 0.
        bar.UpdateBar(c.current, c.max);
        EXPECT_FLOAT_EQ(fill.fillAmount(), c.fill) << c.current << " / " << c.max;
    }
}

TEST_F(Widgets, FaceCameraLabelLooksTheWayTheCameraLooks) {
    SceneObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    cameraObject.transform().SetRotation(Quat::Euler(25, 140, 0));
    SceneObject& label = world.CreateObject("Health Label");
    label.transform().SetPosition({3, 2, 1});
    label.AddComponent<UIFaceCamera>();

    Frames(1);
    EXPECT_TRUE(Near(label.transform().forward(), cameraObject.transform().forward()));
    // Facing the camera changes the rotation only.
    EXPECT_TRUE(Near(label.transform().position(), {3, 2, 1}));

    cameraObject.transform().SetRotation(Quat::Euler(10, -60, 0));
    Frames(1);
    EXPECT_TRUE(Near(label.transform().forward(), cameraObject.transform().forward()));

    // With the camera still: a label on a body that turns, and one that something else turned.
    SceneObject& body = world.CreateObject("Enemy");
    SceneObject& carried = world.CreateObject("Plate", &body);
    carried.AddComponent<UIFaceCamera>();
    Frames(1);
    // The camera does not move in this frame, so a label that reacted only to camera changes would
    // fail here. The plate is turned through its parent, the other label directly.
    body.transform().SetRotation(Quat::Euler(0, 75, 0));
    label.transform().SetLocalRotation(Quat::Euler(0, 30, 0));
    Frames(1);
    EXPECT_TRUE(Near(carried.transform().forward(), cameraObject.transform().forward()));
    EXPECT_TRUE(Near(label.transform().forward(), cameraObject.transform().forward()));

    // The camera gone: the label keeps its last pose.
    const Quat last = label.transform().rotation();
    world.Destroy(cameraObject);
    Frames(2);
    EXPECT_TRUE(Near(label.transform().rotation() * Vec3::Forward(), last * Vec3::Forward()));
}

TEST_F(Widgets, AutoRotateTurnsAQuarterPerSecondOfGameTime) {
    SceneObject& object = world.CreateObject("Pickup");
    AutoRotate& rotate = object.AddComponent<AutoRotate>();
    // Degrees per second about y: 60 frames of 1/60 s add up to 90 degrees, taking forward from +z
    // to +x.
    rotate.rotateScale.offset = {0, 90, 0};
    Frames(60);
    EXPECT_TRUE(Near(object.transform().forward(), Vec3::Right()));

    // With game time stopped, 30 more frames must add nothing; counting real time would add
    // another 45 degrees.
    world.time().SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(Near(object.transform().forward(), Vec3::Right()));
}

TEST_F(Widgets, AutoRotateMovesAlongItsOwnOrTheWorldAxes) {
    for (RotData::Space space : {RotData::Space::Self, RotData::Space::World}) {
        SceneObject& object = world.CreateObject("Mover");
        object.transform().SetRotation(Quat::Euler(0, 90, 0));  // its own forward is world +x
        AutoRotate& mover = object.AddComponent<AutoRotate>();
        // Two units per second along z for half a second is one unit: along world +x in the
        // object's own space, along +z in world space.
        mover.moveScale = {{0, 0, 2}, space};
        Frames(30);
        const Vec3 expected = space == RotData::Space::Self ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
        EXPECT_TRUE(Near(object.transform().position(), expected))
            << (space == RotData::Space::Self ? "self" : "world");
        world.Destroy(object);
    }
}

TEST_F(Widgets, AutoRotateTurnsAboutWorldAxesWhenAsked) {
    SceneObject& object = world.CreateObject("Tilted");
    object.transform().SetRotation(Quat::Euler(0, 0, 90));  // its own y axis is world -x
    AutoRotate& rotate = object.AddComponent<AutoRotate>();
    // Turning about the object's own y axis, here world -x, would swing forward to vertical
    // instead, so the result tells the two spaces apart.
    rotate.rotateScale = {{0, 90, 0}, RotData::Space::World};
    Frames(60);
    // A quarter turn about world up takes the forward axis from +z to +x whatever the tilt.
    EXPECT_TRUE(Near(object.transform().forward(), Vec3::Right()));
}

TEST_F(Widgets, DragThresholdFollowsPixelDensityRoundingHalvesToEven) {
    SceneObject& object = world.CreateObject("Event System");
    AdaptiveDragThreshold& adaptive = object.AddComponent<AdaptiveDragThreshold>();
    struct Case {
        float dpi;
        int pixels;
    };
    // The expected values follow 8 pixels per 100 dpi. 131.25 dpi gives 10.5 and rounds down to
    // 10, while 143.75 gives 11.5 and rounds up to 12: both go to the even neighbour.
    for (Case c :
         {Case{0, 0}, Case{100, 8}, Case{125, 10}, Case{131.25f, 10}, Case{143.75f, 12}, Case{400, 32}}) {
        adaptive.ApplyForDensity(c.dpi);
        EXPECT_EQ(UiSystem::Of(world).dragThreshold(), c.pixels) << c.dpi << " dpi";
    }
}

TEST_F(Widgets, DragThresholdIsSetAtCreationFromTheScreen) {
    // Must come before the component is added, because the threshold is read right after creation
    // with no frame in between. 400 dpi gives 32 pixels.
    Screen::Of(world).SetMetrics({1920, 1080, 400});
    world.CreateObject("Event System").AddComponent<AdaptiveDragThreshold>();
    EXPECT_EQ(UiSystem::Of(world).dragThreshold(), 32);
}

TEST_F(Widgets, DragThresholdLeftAloneWhenNotRunOnCreateOrWithoutAReference) {
    Screen::Of(world).SetMetrics({1920, 1080, 400});
    {
        // The batch holds back the creation step until the end of this block, so a field set after
        // AddComponent still counts. Without it the threshold would already be 32.
        World::CreationBatch batch(world);
        world.CreateObject("Off").AddComponent<AdaptiveDragThreshold>().runOnCreate = false;
    }
    EXPECT_EQ(UiSystem::Of(world).dragThreshold(), UiSystem::kDefaultDragThreshold);

    {
        World::CreationBatch batch(world);
        // A zero reference gives no ratio to scale by, so the threshold stays at its default and
        // the log names the field.
        world.CreateObject("Broken").AddComponent<AdaptiveDragThreshold>().referenceDPI = 0;
    }
    EXPECT_EQ(UiSystem::Of(world).dragThreshold(), UiSystem::kDefaultDragThreshold);
    EXPECT_TRUE(log.Contains("referenceDPI"));
}

}  // namespace
}  // namespace dh
