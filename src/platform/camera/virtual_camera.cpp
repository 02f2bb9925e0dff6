/*
 * Registers with the rig on waking, then is placed by the rig's frame step while live: position
 * first, then rotation as seen from the new position.
 */
#include "platform/camera/virtual_camera.h"

#include <cmath>

#include "platform/camera/camera_rig_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

namespace {
// -ln(0.01): after `damping` seconds 1% of the distance is left.
constexpr float kNegligibleResidualLog = 4.60517019f;
}  // namespace

void VirtualCamera::Awake() {
    CameraRigSystem::Of(world()).Register(*this);
}

void VirtualCamera::UpdatePose(float dt, bool cut) {
    Transform& self = transform();
    if (SceneObject* target = follow.Get()) {
        const Transform& t = target->transform();
        Vec3 offset = followSpace == FollowSpace::Target ? t.rotation() * followOffset : followOffset;
        Vec3 wanted = t.position() + offset;
        // Also keeps a zero damping out of the division below.
        if (cut || !(damping > 0)) {
            self.SetPosition(wanted);
        } else {
            Vec3 here = self.position();
            // With damping 1 and dt 0.5 this is 0.9; two such steps leave 0.1 * 0.1, the same 1%
            // as one step of 1, so easing does not depend on frame rate.
            float closed = 1 - std::exp(-kNegligibleResidualLog * dt / damping);
            self.SetPosition(here + (wanted - here) * closed);
        }
    }
    if (SceneObject* target = lookAt.Get()) {
        Vec3 towards = target->transform().position() - self.position();
        // Within about 1e-6 units there is no usable direction, so the rotation stays.
        if (towards.LengthSquared() > 1e-12f) self.SetRotation(Quat::LookRotation(towards, Vec3::Up()));
    }
}

}  // namespace dh
