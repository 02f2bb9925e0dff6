#include "presentation/ui_face_camera.h"

#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace dh {

void UIFaceCamera::Start() {
    if (Camera* camera = Camera::main(world())) cameraPos = &camera->gameObject();
}

void UIFaceCamera::LateUpdate() {
    // Without a camera there is no viewer to face; the label keeps its pose.
    const SceneObject* camera = cameraPos.Get();
    if (!camera) return;
    transform().SetRotation(Quat::LookRotation(camera->transform().forward(), Vec3::Up()));
}

}  // namespace dh
