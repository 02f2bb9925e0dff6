// The battle's cameras: the main camera the scene is seen through, and the follow camera that
// places it behind the spawned player (the renderer cuts away what of the arena stands between).

#include "scenes/battle/battle_camera_builder.h"

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "presentation/camera_rig_setup.h"

namespace dh {

namespace {

// Above and behind the player in world axes, so "forward" on the joystick stays screen-up however
// the character turns.
constexpr Vec3 kFollowOffset{0, 7, -8};
constexpr float kFollowDamping = 0.25f;  // seconds
// The slow-motion effects narrow the view towards 40 and widen it back to this.
constexpr float kStartFieldOfView = 60;

}  // namespace

void BuildBattleCamera(World& world) {
    SceneObject& mainCamera = world.CreateObject("Main Camera");
    mainCamera.SetTag(Camera::kMainCameraTag);
    mainCamera.AddComponent<Camera>().fieldOfView = kStartFieldOfView;

    SceneObject& followCamera = world.CreateObject("Follow Camera");
    VirtualCamera& vcam = followCamera.AddComponent<VirtualCamera>();
    vcam.followOffset = kFollowOffset;
    vcam.followSpace = FollowSpace::World;
    vcam.damping = kFollowDamping;
    vcam.lens.fieldOfView = kStartFieldOfView;
    followCamera.AddComponent<CameraRigSetup>();
}

}  // namespace dh
