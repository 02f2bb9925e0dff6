#pragma once
// A place around the player that one approaching enemy may claim.

#include "platform/core/ref.h"

namespace dh {

struct EnemyPositions {
    ObjectRef transform;  // the marker object, a child of the player that moves with it
    bool isOccupied = false;
};

}  // namespace dh
