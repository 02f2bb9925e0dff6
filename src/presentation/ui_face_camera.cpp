#include "presentation/ui_face_camera.h"

#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

#include <cstring>

namespace dh {

namespace {
// Every label of a frame faces the same camera, so the rotation is made once per camera rotation
// instead of once per label: the last answer is kept with the exact rotation it was made from
// (the camera's forward and so the answer are pure functions of it), never a stale one.
Quat LookAlong(Quat cameraRotation) {
    thread_local bool made = false;
    thread_local Quat madeFrom;
    thread_local Quat look;
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the exact rotation, bit for bit
    if (!made || std::memcmp(&cameraRotation, &madeFrom, sizeof cameraRotation) != 0) {
        look = Quat::LookRotation(cameraRotation * Vec3::Forward(), Vec3::Up());
        madeFrom = cameraRotation;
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
    Transform& self = transform();
    const Quat look = LookAlong(camera->transform().rotation());
    const SceneObject* holder = gameObject().parent();
    const Quat held = holder ? holder->transform().rotation() : Quat::Identity();
    // The label's own rotation is worked out from the look and what it hangs from: while neither
    // changed and it still holds what was written, writing again would store the same bits.
    const Facing now{look, held, self.localRotation()};
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the exact rotations, bit for bit
    if (faced_ && std::memcmp(&now, &facing_, sizeof now) == 0) return;
    self.SetRotation(look);
    facing_ = {look, held, self.localRotation()};
    faced_ = true;
}

}  // namespace dh
