/*
 * Wraps BuildEnemy in scene templates, either for a kind already in hand or for one looked up by
 * name in the kinds data.
 */
#include "scenes/battle/enemy_templates.h"

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "scenes/battle/enemy_builder.h"

namespace dh {

SceneTemplate EnemyTemplate(const EnemyKind& kind) {
    // The kind is captured by copy, so the template does not depend on the caller's object.
    return {kind.name, [kind](World& world, SceneObject* parent) -> SceneObject& {
                return BuildEnemy(world, parent, kind);
            }};
}

std::optional<SceneTemplate> FindEnemyTemplate(World& world, std::string_view kind) {
    const EnemyKindList& kinds = world.assets().Get<EnemyKindList>(kEnemyKindsResource);
    if (const EnemyKind* found = kinds.Find(kind)) return EnemyTemplate(*found);
    return std::nullopt;
}

}  // namespace dh
