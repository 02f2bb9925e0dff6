/*
 * Passes the arena's walkable area to its world's navigation system on Start.
 */
#include "battle/arena.h"

#include "platform/nav/nav_system.h"

namespace dh {

void Arena::Start() {
    NavSystem::Of(world()).SetArea(walkable_);
}

}  // namespace dh
