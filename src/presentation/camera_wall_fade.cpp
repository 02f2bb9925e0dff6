#include "presentation/camera_wall_fade.h"

#include <algorithm>

#include "battle/level_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace dh {

namespace {
// Rays walked past each piece they meet; more than any line through an arena crosses.
constexpr int kMaxHits = 24;
constexpr float kStepPast = 0.01f;
}  // namespace

void CameraWallFade::Start() {
    if (!vcam) vcam = Ref<VirtualCamera>(gameObject().GetComponent<VirtualCamera>());
    if (VirtualCamera* camera = vcam.Get()) camera->placed.AddListener(this, &CameraWallFade::Refresh);
}

void CameraWallFade::OnDestroy() {
    ShowAll();
}

// A mesh of the arena being fought: the arena's pieces hang one level below its groups.
bool CameraWallFade::IsArenaPiece(const SceneObject& object) const {
    const LevelManager* levels = LevelManager::Instance();
    const SceneObject* arena = levels ? levels->currentLevel.Get() : nullptr;
    if (!arena) return false;
    for (const SceneObject* up = object.parent(); up; up = up->parent())
        if (up == arena) return true;
    return false;
}

void CameraWallFade::Refresh() {
    const VirtualCamera* camera = vcam.Get();
    const SceneObject* target = camera ? camera->lookAt.Get() : nullptr;
    size_t found = 0;
    if (target) {
        const Vec3 eye = camera->transform().position();
        Vec3 origin = target->transform().position() + Vec3::Up() * kSightHeight;
        Vec3 along = eye - origin;
        float left = along.Length();
        if (left > 1e-4f) {
            along = along / left;
            const PhysicsWorld& physics = PhysicsWorld::Of(world());
            // Only the arena's volumes: the fighters moving about in front of it are passed by
            // without being worked out.
            const LevelManager* levels = LevelManager::Instance();
            const SceneObject* arena = levels ? levels->currentLevel.Get() : nullptr;
            for (int i = 0; arena && i < kMaxHits && left > 0; ++i) {
                RaycastHit hit;
                if (!physics.Raycast(origin, along, left, hit, arena)) break;
                SceneObject* piece = hit.object.Get();
                MeshRenderer* mesh = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
                if (mesh && found < kMaxHidden && IsArenaPiece(*piece))
                    found_[found++] = Ref<MeshRenderer>(mesh);
                const float step = hit.distance + kStepPast;
                origin = origin + along * step;
                left -= step;
            }
        }
    }
    // Shown again: what was hidden and is in the way no more.
    for (size_t i = 0; i < hiddenCount_; ++i) {
        MeshRenderer* was = hidden_[i].Get();
        if (!was) continue;
        const bool still =
            std::find(found_.begin(), found_.begin() + found, hidden_[i]) != found_.begin() + found;
        if (!still) was->SetEnabled(true);
    }
    for (size_t i = 0; i < found; ++i) {
        if (MeshRenderer* mesh = found_[i].Get()) mesh->SetEnabled(false);
        hidden_[i] = found_[i];
    }
    for (size_t i = found; i < hiddenCount_; ++i) hidden_[i] = {};
    hiddenCount_ = found;
}

void CameraWallFade::ShowAll() {
    for (size_t i = 0; i < hiddenCount_; ++i)
        if (MeshRenderer* mesh = hidden_[i].Get()) mesh->SetEnabled(true);
    hiddenCount_ = 0;
}

}  // namespace dh
