/*
 * Switches all weapon models off before switching one on, so two are never left showing.
 */
#include "presentation/player_mesh.h"

#include "platform/core/scene_object.h"

namespace dh {

void PlayerMesh::ShowOnlyWeapon(int index) const {
    const SceneObject* holder = weaponsParent.Get();
    if (!holder) return;
    for (SceneObject* weapon : holder->children()) weapon->SetActive(false);
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0) return;
    if (SceneObject* chosen = holder->Child(static_cast<size_t>(index))) chosen->SetActive(true);
}

}  // namespace dh
