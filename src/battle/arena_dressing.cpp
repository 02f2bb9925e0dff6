/*
 * Reads an arena's dressing from JSON: four colours, plus a prop kind looked up by name.
 */
#include "battle/arena_dressing.h"

#include "platform/assets/json_reader.h"

namespace dh {

// The match is exact and case-sensitive, so "Banners" yields nullopt just as an unknown word does.
std::optional<DressingProps> DressingPropsFromName(std::string_view name) {
    if (name == "banners") return DressingProps::Banners;
    if (name == "rubble") return DressingProps::Rubble;
    if (name == "ruins") return DressingProps::Ruins;
    if (name == "rails") return DressingProps::Rails;
    return std::nullopt;
}

ArenaDressing ArenaDressing::FromJson(const JsonReader& json) {
    json.OnlyFields({"wall", "coping", "obstacle", "accent", "props"});
    ArenaDressing d;
    d.wall = json.Color("wall");
    d.coping = json.Color("coping");
    d.obstacle = json.Color("obstacle");
    d.accent = json.Color("accent");
    const std::string props = json.String("props");
    const auto kind = DressingPropsFromName(props);
    // The next line dereferences kind unchecked, so this relies on Fail leaving by exception.
    if (!kind) json.Fail("props", "expected banners, rubble, ruins or rails (found \"" + props + "\")");
    d.props = *kind;
    return d;
}

}  // namespace dh
