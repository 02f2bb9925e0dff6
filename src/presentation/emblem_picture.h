#pragma once
// The game's emblem over the menu's title: two crossed swords over a shield, drawn from shapes.

namespace dh {

struct Picture;

inline constexpr const char* kEmblemPicture = "art/emblem";

Picture EmblemPicture();

}  // namespace dh
