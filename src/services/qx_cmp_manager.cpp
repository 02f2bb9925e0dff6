#include "services/qx_cmp_manager.h"

#include "platform/ads/ad_network.h"
#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_ad_manager.h"
#include "services/service_platform.h"

namespace dh {

void QXCMPManager::LoadAndShowCmpFlow() {
    if (world().prefs().GetInt(kShownKey, 0) == 1) return;
    AdNetwork* network = nullptr;
    if (auto* ads = QXAdManager::Instance(world())) network = ads->network();
    if (!network)
        if (ServicePlatform* platform = ServicePlatform::Of(world())) network = platform->ads;
    if (!network || network->userGeography() != UserGeography::Gdpr) return;
    // The prefs outlive this component (it goes with its scene), so the result needs only them.
    KeyValueStore* prefs = &world().prefs();
    network->ShowConsentFlow([prefs](bool failed) {
        if (!failed) prefs->SetInt(kShownKey, 1);
    });
}

}  // namespace dh
