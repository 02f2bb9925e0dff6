#pragma once
// Fills a battle for the render benchmark: tops the battle's first wave up to `enemies` copies of
// its enemy, all (and the player) with health no blow uses up, so every measured frame shows a full
// fight.

#include <cstddef>

namespace dh {

class World;

// The most enemies a benchmark asks for, on the desktop and in the browser: far past any level,
// short of a crowd that only measures the machine running out of memory.
inline constexpr long kMaxBenchEnemies = 500;

// False when the scene is not a battle.
bool FillBattleForBenchmark(World& world, size_t enemies);

// Keeps every hit effect running through the benchmark's frames, so they are measured too: sparks
// of landed and blocked blows and shakes every few frames, the hurt edge and bar shake, and damage
// numbers, which are new objects and so are only made up to `lastNumberFrame` (they stay on
// screen for the frames after it).
void DrillBattleEffects(World& world, long frame, long lastNumberFrame);

}  // namespace dh
