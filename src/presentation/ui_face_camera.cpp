#include "presentation/ui_face_camera.h"

#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

#include <cstring>

namespace dh {

namespace {
// Every label of a frame faces the same camera, so the rotation is made once per camera direction
// instead of once per label: the last answer is kept with the exact direction it was made from,
// which makes it a pure function's result, never a stale one.
Quat LookAlong(Vec3 forward) {
    thread_local bool made = false;
    thread_local Vec3 madeFrom;
    thread_local Quat look;
    if (!made || std::memcmp(&forward, &madeFrom, sizeof forward) != 0) {
        look = Quat::LookRotation(forward, Vec3::Up());
        madeFrom = forward;
        made = true;
    }
    return look;
}
}  // namespace

void UIFaceCamera::Start() {
    if (Camera* camera = Camera::main(world())) cameraPos = &camera->gameObject();
}

void UIFaceCamera::LateUpdate() {
    // Without a camera there is no viewer to face; the label keeps its pose.
    const SceneObject* camera = cameraPos.Get();
    if (!camera) return;
    transform().SetRotation(LookAlong(camera->transform().forward()));
}

}  // namespace dh
