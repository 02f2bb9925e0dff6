#pragma once
// Which side owns a sword or a shield. The hit rules compare it with the tag of what was touched.

#include <cstdint>

namespace dh {

enum class Possesion : std::uint8_t { Player = 0, Enemy = 1 };

// The same two sides under the other spelling; no component reads it.
enum class Possession : std::uint8_t { Player = 0, Enemy = 1 };

}  // namespace dh
