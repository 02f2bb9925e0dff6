/*
 * Picks one live virtual camera per frame step and gives its pose and lens to the main camera.
 * Cameras add themselves through Of and Register. Both lists hold refs that can go empty, so the
 * searches skip those and the frame step erases them first.
 */
#include "platform/camera/camera_rig_system.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

CameraRigSystem::CameraRigSystem() {
    cameras_.reserve(4);
    virtualCameras_.reserve(8);
}

CameraRigSystem& CameraRigSystem::Of(World& world) {
    if (CameraRigSystem* rig = world.GetSystem<CameraRigSystem>()) return *rig;
    return world.AddSystem<CameraRigSystem>();
}

Camera* CameraRigSystem::MainCamera() const {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : cameras_) {
        Camera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
        if (!first) first = camera;
    }
    return first;
}

VirtualCamera* CameraRigSystem::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (const Ref<VirtualCamera>& ref : virtualCameras_) {
        VirtualCamera* camera = ref.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        // With priorities 10, 10 and 5 the second wins, as >= lets a later equal replace an
        // earlier one.
        if (!live || camera->priority >= live->priority) live = camera;
    }
    return live;
}

void CameraRigSystem::AfterLateUpdate(World& world) {
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c; });
    std::erase_if(virtualCameras_, [](const Ref<VirtualCamera>& c) { return !c; });

    VirtualCamera* live = LiveCamera();
    const bool cut = !(Ref<VirtualCamera>(live) == lastLive_);
    // Stored even when null, so a camera that returns after a frame with none live cuts instead of
    // easing.
    lastLive_ = Ref<VirtualCamera>(live);
    if (!live) return;
    live->UpdatePose(world.time().deltaTime(), cut);

    Camera* main = MainCamera();
    // On a shared object UpdatePose has already moved the main camera, so just the lens is left to
    // copy.
    if (!main || &main->gameObject() == &live->gameObject()) {
        if (main) main->fieldOfView = live->lens.fieldOfView;
    } else {
        const Transform& pose = live->transform();
        main->transform().SetPositionAndRotation(pose.position(), pose.rotation());
        main->fieldOfView = live->lens.fieldOfView;
    }
}

}  // namespace dh
