// The battle screen's defence control: the Defend button holds the shield, and a defence begun in
// slow motion eases the time scale and the camera's field of view back to normal, one step per
// physics step.

#include <gtest/gtest.h>

#include "platform/camera/virtual_camera.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/pointer_trigger.h"
#include "player/shield.h"
#include "player_fixture.h"
#include "presentation/camera_rig_setup.h"
#include "scenes/control_names.h"

namespace dh::testing {
namespace {

struct DefenceControl : PlayerFixture {
    float& fov() { return CameraRigSetup::Instance()->vcam->lens.fieldOfView; }
    float scale() { return world.time().timeScale(); }
    size_t routines() { return world.routines().liveRoutineCount(); }
    // Runs frames until the next physics step has happened.
    void UntilFixedStep() {
        const double before = world.time().time();
        const int64_t frames = world.time().frameCount();
        do Frame();
        while (world.time().time() - before < Time::kFixedDeltaTime - 1e-6 &&
               world.time().frameCount() - frames < 100);
    }
};

TEST_F(DefenceControl, TheDefendButtonHoldsTheShieldWhilePressed) {
    Open();
    SceneObject* button = world.FindObject(ControlPath("defence"));
    ASSERT_NE(button, nullptr);
    PointerTrigger& hold = *button->GetComponent<PointerTrigger>();
    hold.onPointerDown.Invoke();
    EXPECT_TRUE(player().defend);
    Frame();
    EXPECT_TRUE(player().shield->col->enabled());
    hold.onPointerUp.Invoke();
    EXPECT_FALSE(player().defend);
}

TEST_F(DefenceControl, ADefenceInSlowMotionEasesTimeAndViewBackEachPhysicsStep) {
    Open();
    world.time().SetTimeScale(0.3f);
    fov() = 40;
    const size_t before = routines();
    ui().StartDefense();
    EXPECT_TRUE(player().defend);
    EXPECT_EQ(routines(), before + 1);
    EXPECT_FLOAT_EQ(scale(), 0.3f) << "nothing moves before the physics step";

    UntilFixedStep();
    const float k = Clamp01(44 * Time::kFixedDeltaTime);
    EXPECT_NEAR(scale(), 0.3f + 0.7f * k, 1e-5f);
    EXPECT_NEAR(fov(), 40 + 20 * Clamp01(24 * Time::kFixedDeltaTime), 1e-4f);

    Seconds(1);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(routines(), before) << "the routine ended at time scale 1";
    EXPECT_GT(fov(), 50);
}

TEST_F(DefenceControl, ADefenceAtNormalSpeedStartsNoRoutine) {
    Open();
    const size_t before = routines();
    ui().StartDefense();
    EXPECT_TRUE(player().defend);
    EXPECT_EQ(routines(), before);
}

// Two pulls side by side would step twice per physics step; the later one takes over instead, so
// one step of one pull is taken and the first routine ends at once.
TEST_F(DefenceControl, TwoDefencesInOneSlowMotionLeaveOneRoutineThatEndsAtOne) {
    Open();
    world.time().SetTimeScale(0.3f);
    const size_t before = routines();
    ui().StartDefense();
    ui().EndDefense();
    ui().StartDefense();
    EXPECT_EQ(routines(), before + 2);
    UntilFixedStep();
    const float k = Clamp01(44 * Time::kFixedDeltaTime);
    EXPECT_NEAR(scale(), 0.3f + 0.7f * k, 1e-5f);
    EXPECT_EQ(routines(), before + 1) << "the earlier one gave way";
    Seconds(1);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_EQ(routines(), before);
}

TEST_F(DefenceControl, EndingADefenceNeverStartedOnlyClearsTheFlag) {
    Open();
    world.time().SetTimeScale(0.5f);
    const size_t before = routines();
    ui().EndDefense();
    EXPECT_FALSE(player().defend);
    EXPECT_EQ(routines(), before);
    EXPECT_FLOAT_EQ(scale(), 0.5f);
}

// The control looks the player up at start; one spawned later is found at the first defence,
// which then takes no time-scale step.
TEST_F(DefenceControl, APlayerMissingAtStartIsLookedUpWithoutATimeScaleStep) {
    Open();
    SceneObject& first = player().gameObject();
    world.Destroy(first);
    Frame();
    SceneObject& second = world.Instantiate(PlayerTemplate(Blueprint()));
    Frame();
    Player& p = *second.GetComponent<Player>();
    world.time().SetTimeScale(0.3f);
    const size_t before = routines();
    ui().StartDefense();
    EXPECT_TRUE(p.defend);
    EXPECT_EQ(routines(), before);
    ui().EndDefense();
    EXPECT_FALSE(p.defend);
}

}  // namespace
}  // namespace dh::testing
