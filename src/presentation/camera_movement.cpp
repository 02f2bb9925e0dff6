#include "presentation/camera_movement.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace dh {

void CameraMovement::LateUpdate() {
    const SceneObject* target = player.Get();
    if (!target) return;
    Transform& self = transform();
    const Vec3 toTarget = target->transform().position() - self.position();
    // Standing on the target there is no direction to face; keep the last one.
    if (toTarget.Length() <= 1e-6f) return;
    self.SetRotation(Quat::LookRotation(toTarget, Vec3::Up()));
}

}  // namespace dh
