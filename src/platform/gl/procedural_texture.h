#pragma once
// Ground and surface pictures made at start instead of shipped: a greyscale pattern chosen from
// the texture's resource name (stone tiles, sand, grass, wooden planks, or noise), tinted by the
// material colour in the shader. Pure CPU code, so it is tested without a GL context.

#include <cstdint>
#include <string_view>
#include <vector>

namespace dh::gl {

enum class TexturePattern : uint8_t { Tiles, Sand, Grass, Planks, Noise };

// By words in the name ("stone"/"tile", "sand", "grass", "wood"/"plank"), else noise.
TexturePattern PatternForName(std::string_view name);
// size × size luminance bytes, the same for the same name on every run.
std::vector<uint8_t> MakePattern(std::string_view name, int size);

}  // namespace dh::gl
