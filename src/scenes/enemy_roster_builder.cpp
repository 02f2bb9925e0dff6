// The enemy roster and waves (filled by the enemies subsystem).

#include "scenes/gameplay_parts.h"

namespace dh {

void BuildEnemyRoster(World& /*world*/) {}

}  // namespace dh
