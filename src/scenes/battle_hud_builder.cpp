// Filled by its subsystem.

#include "scenes/gameplay_parts.h"

namespace dh {

void BuildBattleHud(World& /*world*/) {}

}  // namespace dh
