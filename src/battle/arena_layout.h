#pragma once
// One arena as designers lay it out: its walkable area (in the navigation module's format, so
// agents walk exactly where the walls stand), the height of its walls, and the fire places where a
// torch may stand.
//
//   arenas/courtyard.json
//   {"name": "Courtyard", "wallHeight": 2.5,
//    "walkable": {"outline": [[-12, -12], [12, -12], [12, 12], [-12, 12]],
//                 "walls": [...], "obstacles": [{"circle": [4, 4], "radius": 0.8}, ...]},
//    "firePlaces": [{"position": [-11, 0, 0], "rotation": [0, 90, 0]}, ...],
//    "dressing": {"wall": [196, 164, 118, 255], "coping": [...], "obstacle": [...],
//                 "accent": [...], "props": "banners"}}
//
// "walkable" follows NavArea's format (platform/nav/nav_area.h). "rotation" is optional Euler
// degrees, default [0, 0, 0]. "dressing" is optional (plain stone without it; arena_dressing.h).
// Positions are in the arena's own frame (arenas stand at the origin).

#include <string>
#include <vector>

#include "battle/arena_dressing.h"
#include "platform/math/vec.h"
#include "platform/nav/nav_area.h"

namespace dh {

class JsonReader;

struct FirePlaceData {
    Vec3 position;
    Vec3 rotation;  // Euler degrees
};

struct ArenaLayout {
    std::string name;
    float wallHeight = 0;
    NavArea walkable;
    std::vector<FirePlaceData> firePlaces;
    ArenaDressing dressing;  // plain stone when the file has none

    static ArenaLayout FromJson(const JsonReader& json);
};

}  // namespace dh
