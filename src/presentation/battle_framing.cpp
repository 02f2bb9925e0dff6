/*
 * Works out the field of view the main camera draws with, without writing to the lens. Start
 * records the resting angle, which LateUpdate needs to measure the current zoom against.
 */
#include "presentation/battle_framing.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/ui/ui_system.h"
#include "presentation/camera_rig_setup.h"

namespace dh {

namespace {

float LensFieldOfView(World& world, const Camera& camera) {
    // Both checks are needed: CameraRigSetup registers itself before it looks for its virtual
    // camera, so an instance may hold an empty vcam.
    if (const CameraRigSetup* rig = CameraRigSetup::Instance(world))
        if (const VirtualCamera* vcam = rig->vcam.Get()) return vcam->lens.fieldOfView;
    return camera.fieldOfView;
}

float HalfTan(float degrees) {
    return std::tan(degrees * 0.5f * kDegToRad);
}

}  // namespace

float BattleFraming::DrawnFieldOfView(const BattleFeel& feel, float restFov, float lensFov, float aspect) {
    float drawn = restFov + (lensFov - restFov) * feel.framing.zoomShare;
    const float wanted = feel.framing.portraitHorizontalFieldOfView * (restFov > 0 ? drawn / restFov : 1);
    if (aspect > 0 && aspect < 1 && wanted > 0) {
        // With rest 60, lens 40, share 0.4 and aspect 0.5, drawn is 52 and about 27.4 across; a
        // portrait setting of 40 scales to 34.7, so drawn widens to about 63.9.
        const float across = 2 * std::atan(HalfTan(drawn) * aspect) * kRadToDeg;
        if (across < wanted) drawn = 2 * std::atan(HalfTan(wanted) / aspect) * kRadToDeg;
    }
    return std::clamp(drawn, 1.0f, 150.0f);
}

void BattleFraming::Start() {
    if (const Camera* camera = Camera::main(world())) restFov_ = LensFieldOfView(world(), *camera);
}

void BattleFraming::LateUpdate() {
    Camera* camera = Camera::main(world());
    if (!camera) return;
    const Vec2 screen = UiSystem::Of(world()).screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 0;
    camera->drawnFieldOfView = DrawnFieldOfView(feel, restFov_, LensFieldOfView(world(), *camera), aspect);
}

}  // namespace dh
