/*
 * Finds the host's services among the world's systems by type.
 */
#include "services/service_platform.h"

#include "platform/core/world.h"

namespace dh {

ServicePlatform* ServicePlatform::Of(const World& world) {
    return world.GetSystem<ServicePlatform>();
}

}  // namespace dh
