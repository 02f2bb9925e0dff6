#pragma once
// Which side owns a sword or a shield. The hit rules compare it with the tag of what was touched.

#include <cstdint>

namespace dh {

enum class Possesion : std::uint8_t { Player = 0, Enemy = 1 };

// Declared beside Possesion with the same members and read by no component; kept so scene data
// written against either name still finds it.
enum class Possession : std::uint8_t { Player = 0, Enemy = 1 };

}  // namespace dh
