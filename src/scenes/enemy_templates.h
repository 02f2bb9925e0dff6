#pragma once
// Enemy kinds by the names that waves use ("Grunt", "Shieldbearer", ...). The enemies subsystem
// provides the real kinds here; until then only the placeholder exists.

#include <optional>
#include <string_view>

#include "platform/core/scene_template.h"

namespace dh {

class World;

inline constexpr std::string_view kPlaceholderEnemyKind = "Placeholder";

// Waves already name the kinds the enemies subsystem is to add. While this is true, a kind with
// no template spawns as the placeholder and the level builder notes the missing kinds once in the
// log; set it to false once every kind exists, so a misspelt kind becomes a data error.
inline constexpr bool kUnknownEnemyKindsSpawnPlaceholder = true;

// The template of the kind, or empty when no such kind exists.
std::optional<SceneTemplate> FindEnemyTemplate(World& world, std::string_view kind);

}  // namespace dh
