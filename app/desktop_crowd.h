#pragma once
// For the render benchmark: tops the battle's first wave up to `enemies` copies of its enemy, all
// (and the player) with health no blow uses up, so every measured frame shows a full fight.

#include <cstddef>

namespace dh {

class World;

// The most enemies a benchmark asks for, on the desktop and in the browser: far past any level,
// short of a crowd that only measures the machine running out of memory.
inline constexpr long kMaxBenchEnemies = 500;

// False when the scene is not a battle.
bool CrowdTheBattle(World& world, size_t enemies);

}  // namespace dh
