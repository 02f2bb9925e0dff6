#pragma once
// How an arena is dressed, from its layout file's "dressing": the colours of its walls, their
// coping and piers, its obstacles and one accent, and which props stand along the walls
// (a courtyard's banners, a pit's rubble, ruins' broken columns and moss, a bridge's posts and
// ropes). Drawing only: none of it changes where anyone can walk.

#include <optional>
#include <string_view>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

enum class DressingProps { Banners, Rubble, Ruins, Rails };

struct ArenaDressing {
    Color wall = Color::FromBytes(128, 120, 110, 255);
    Color coping = Color::FromBytes(150, 142, 130, 255);
    Color obstacle = Color::FromBytes(128, 120, 110, 255);
    Color accent = Color::FromBytes(150, 30, 30, 255);
    DressingProps props = DressingProps::Banners;

    static ArenaDressing FromJson(const JsonReader& json);
};

// "banners", "rubble", "ruins", "rails"; empty for another name.
std::optional<DressingProps> DressingPropsFromName(std::string_view name);

}  // namespace dh
