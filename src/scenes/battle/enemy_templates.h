#pragma once
// Enemy templates by the kind names that waves use ("Grunt", "Shieldbearer", ...), built from the
// enemy kinds data (enemies/kinds.json, enemies/enemy_kind.h).

#include <optional>
#include <string_view>

#include "enemies/enemy_kind.h"
#include "platform/core/scene_template.h"

namespace dh {

class World;

// An enemy of the kind, as BuildEnemy makes it (scenes/enemy_builder.h).
SceneTemplate EnemyTemplate(const EnemyKind& kind);

// The template of the kind named so in the kinds data, or empty when no such kind exists. Bad
// kinds data throws AssetError.
std::optional<SceneTemplate> FindEnemyTemplate(World& world, std::string_view kind);

}  // namespace dh
