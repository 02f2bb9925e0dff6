#pragma once
// Where the fighters stand, for duelhall.query().battle: the character's ground position, the
// nearest living enemy's and its distance, the camera's heading, the stick deflection that walks
// at that enemy (as the simulator's bot works it out) and both fighters' places on the page.
// Worked out only when asked.

#include <nlohmann/json.hpp>

#include "web_page.h"

namespace dh {
class World;
}

namespace dh::web {

// Adds "player", "nearestEnemy", "cameraYaw", "towardsNearestEnemy", "playerScreen" and
// "enemyScreen" to `battle` (null where there is no such thing: no character, no enemy left,
// a fighter behind the camera).
void AddFighterPlaces(World& world, const CanvasSize& canvas, nlohmann::ordered_json& battle);

}  // namespace dh::web
