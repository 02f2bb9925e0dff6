// Filled by its subsystem.

#include "scenes/gameplay_parts.h"

namespace dh {

void BuildBattleCamera(World& /*world*/) {}

}  // namespace dh
