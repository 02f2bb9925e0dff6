/*
 * Requests the cross-promotion popup when the component starts; without a service platform or a
 * cross-promotion package it quietly does nothing.
 */
#include "services/qx_cross_promo_spawner.h"

#include "platform/core/world.h"
#include "platform/crosspromo/cross_promo.h"
#include "services/service_platform.h"

namespace dh {

void QXCrossPromoSpawner::Start() {
    if (world().activeSceneBuildIndex() != 1) return;
    ServicePlatform* platform = ServicePlatform::Of(world());
    if (platform && platform->crossPromo) platform->crossPromo->ShowWhenReady();
}

}  // namespace dh
