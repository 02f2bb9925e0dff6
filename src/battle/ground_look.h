#pragma once
// The looks the arena ground can take: each battle picks one texture at random and the tint at
// the same index.
//
//   battle/ground.json
//   {"groundTextures": ["textures/ground/sand", ...],
//    "groundTexturesColor": [[236, 220, 190, 255], ...]}     at least as many tints as textures

#include <string>
#include <vector>

#include "platform/render/color32.h"

namespace dh {

class JsonReader;

struct GroundLook {
    std::vector<std::string> groundTextures;
    std::vector<Color32> groundTexturesColor;

    static GroundLook FromJson(const JsonReader& json);
};

}  // namespace dh
