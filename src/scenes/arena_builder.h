#pragma once
// One arena object of the battle scene from its layout: the Arena component with the walkable
// area, meshes for the outline's walls, the inner walls and the obstacles, each with a solid
// volume that stops the player and meets ray casts (the outline's reach well beyond the floor, so
// nothing crosses them), and a "Fire Places" child whose children mark the fire places.

#include <string>

#include "battle/arena_layout.h"

namespace dh {

class SceneObject;
class World;

inline constexpr const char* kFirePlacesName = "Fire Places";

// A top-level object named `objectName` ("Level 3"), at the origin.
SceneObject& BuildArena(World& world, const ArenaLayout& layout, const std::string& layoutName,
                        std::string objectName);

}  // namespace dh
