/*
 * Cameras enter the world's rig on waking, and the main camera is later looked up through it.
 */
#include "platform/camera/camera.h"

#include "platform/camera/camera_rig_system.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

void Camera::Awake() {
    CameraRigSystem::Of(world()).Register(*this);
}

const Transform& Camera::viewTransform() const {
    if (const SceneObject* mount = viewPoint.Get()) return mount->transform();
    return transform();
}

Camera* Camera::main(World& world) {
    // Unlike Of, this lookup adds no rig to the world.
    CameraRigSystem* rig = world.GetSystem<CameraRigSystem>();
    return rig ? rig->MainCamera() : nullptr;
}

}  // namespace dh
