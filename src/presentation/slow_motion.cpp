/*
 * Eases the world's time scale and the follow camera's field of view towards a slow or a normal
 * pair of targets. Both public routines run the same loop, Pull, which moves each value by a share
 * of its remaining gap after every fixed step. The counter on the world's single instance tells a
 * running pull that a newer one exists.
 */
#include "presentation/slow_motion.h"

#include <cmath>

#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "presentation/camera_rig_setup.h"

namespace dh {

namespace {
// Closer than this to its rest value the field of view is put there.
constexpr float kFieldOfViewSnap = 0.01f;

VirtualCamera* FollowCamera() {
    CameraRigSetup* rig = CameraRigSetup::Instance();
    return rig ? rig->vcam.Get() : nullptr;
}
}  // namespace

SlowMotion& SlowMotion::Of(World& world) {
    if (SlowMotion* s = world.GetSystem<SlowMotion>()) return *s;
    return world.AddSystem<SlowMotion>();
}

Routine SlowMotion::SlowDown(World& world) {
    return Pull(world, true);
}
Routine SlowMotion::Return(World& world) {
    return Pull(world, false);
}

Routine SlowMotion::Pull(World& world, bool slowDown) {
    SlowMotion& self = Of(world);
    // Taking a number retires each earlier pull, since it compares its own with latest_ before and
    // after waiting.
    const uint32_t ticket = ++self.latest_;
    Time& time = world.time();
    const float scaleTarget = slowDown ? kSlowTimeScale : kNormalTimeScale;
    const float fovTarget = slowDown ? kSlowFieldOfView : kNormalFieldOfView;
    auto going = [&] {
        if (slowDown) return time.timeScale() > kSlowTimeScale;
        const VirtualCamera* vcam = FollowCamera();
        return time.timeScale() < kNormalTimeScale || (vcam && vcam->lens.fieldOfView != kNormalFieldOfView);
    };
    while (self.latest_ == ticket && going()) {
        co_await NextFixedStep{};
        if (self.latest_ != ticket) break;  // a later pull has taken over
        const float dt = time.deltaTime();
        if (VirtualCamera* vcam = FollowCamera()) {
            float& fov = vcam->lens.fieldOfView;
            // The clamp keeps a long step from overshooting. With dt 0.02 the share is 0.48, so 60
            // heading for 40 becomes 50.4.
            fov += (fovTarget - fov) * Clamp01(dt * kFieldOfViewRate);
            // Shares of a gap only creep closer, while going() tests for exact equality, so a
            // return needs this landing.
            if (!slowDown && std::fabs(fov - fovTarget) < kFieldOfViewSnap) fov = fovTarget;
        }
        // A return leaves a time scale already at 1 alone while the field of view catches up.
        const float ts = time.timeScale();
        if (slowDown || ts < kNormalTimeScale)
            time.SetTimeScale(ts + (scaleTarget - ts) * Clamp01(dt * kTimeScaleRate));
    }
}

}  // namespace dh
