#pragma once
// Dresses a built arena from its layout's dressing: a coping along the top of every wall, piers
// at the corners, props along the walls and bases and capitals on the pillars. Shapes only, no
// colliders: the walls and obstacles themselves stop the fighters.

#include "battle/arena_layout.h"

namespace dh {

class SceneObject;
class World;

void DressArena(World& world, SceneObject& arena, const ArenaLayout& layout);

}  // namespace dh
