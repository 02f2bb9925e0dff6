/*
 * Destroys its own object when another instance is already registered, otherwise keeps it across
 * scene loads.
 */
#include "services/keep_first_service_root.h"

#include "platform/core/world.h"

namespace dh {

void KeepFirstServiceRoot::Awake() {
    if (!RegisterInstance(this)) {
        world().Destroy(gameObject());
        return;
    }
    world().KeepAcrossLoads(gameObject());
}

}  // namespace dh
