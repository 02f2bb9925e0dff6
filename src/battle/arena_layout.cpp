/*
 * Builds an arena layout from JSON, leaving the walkable area and the dressing to their own
 * parsers and reading the fire places itself.
 */
#include "battle/arena_layout.h"

#include "platform/assets/json_reader.h"

namespace dh {

ArenaLayout ArenaLayout::FromJson(const JsonReader& json) {
    json.OnlyFields({"name", "wallHeight", "walkable", "firePlaces", "dressing"});
    ArenaLayout layout;
    layout.name = json.String("name");
    layout.wallHeight = json.FloatInRange("wallHeight", 0.1f, 100.0f);
    layout.walkable = NavArea::FromJson(json.Object("walkable"));
    for (JsonReader place : json.Array("firePlaces")) {
        place.OnlyFields({"position", "rotation"});
        FirePlaceData data;
        data.position = place.Vec3("position");
        data.rotation = place.Has("rotation") ? place.Vec3("rotation") : Vec3::Zero();
        layout.firePlaces.push_back(data);
    }
    // Without the field, layout.dressing keeps the default member values of ArenaDressing, so code
    // that draws the arena needs no separate case.
    if (json.Has("dressing")) layout.dressing = ArenaDressing::FromJson(json.Object("dressing"));
    return layout;
}

}  // namespace dh
