/*
 * Keeps two consent states apart: the stored one, an integer in the current world's preferences,
 * and the shown one, which is just the active flag of a scene object. OpenPolicyPanel copies
 * stored to shown; the way back is left to a derived panel, which also calls ToggleReporting to
 * pass the choice on.
 */
#include "services/privacy_policy_base.h"

#include <exception>

#include "platform/ads/ad_network.h"
#include "platform/core/world.h"
#include "platform/launch/open_url.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_ad_manager.h"
#include "services/qx_sdk.h"
#include "services/service_platform.h"

namespace dh {

bool PrivacyPolicyBase::hasConsent() {
    // Being static, this relies on World::Current(): no current world gives false, while a world
    // with nothing stored gives true.
    World* world = World::Current();
    return world && world->prefs().GetInt(HAS_CONSENT, 1) == 1;
}

void PrivacyPolicyBase::SetHasConsent(bool value) {
    if (World* world = World::Current()) world->prefs().SetInt(HAS_CONSENT, value ? 1 : 0);
}

bool PrivacyPolicyBase::shownConsent() const {
    SceneObject* button = PolicyEnabledButton.Get();
    return button && button->activeSelf();
}

void PrivacyPolicyBase::ShowConsent(bool value) {
    if (SceneObject* button = PolicyEnabledButton.Get()) button->SetActive(value);
}

void PrivacyPolicyBase::OpenPolicyPanel() {
    ShowConsent(hasConsent());
    if (SceneObject* panel = PolicyPanel.Get()) panel->SetActive(true);
}

void PrivacyPolicyBase::OpenPrivacyPolicy() {
    // The engine's opener takes only http and https addresses and starts no shell.
    OpenUrl(world(), Qarvex::QXSDK::Settings().PrivacyPolicyURL);
}

void PrivacyPolicyBase::ToggleReporting(bool value) {
    if (ServicePlatform* platform = ServicePlatform::Of(world())) {
        EngineUsageAnalytics& usage = platform->usage;
        usage.initializeOnStartup = value;
        usage.enabled = value;
        usage.performanceReporting = value;
        usage.limitUserTracking = !value;
        usage.deviceStatistics = value;
    }
    // The ads manager's network comes first; the platform's is the fallback when that manager is
    // absent or has no network yet, as before InitializeAdSdk has run.
    AdNetwork* network = nullptr;
    if (auto* ads = QXAdManager::Instance(world())) network = ads->network();
    if (!network)
        if (ServicePlatform* platform = ServicePlatform::Of(world())) network = platform->ads;
    if (!network) return;
    try {
        network->SetHasUserConsent(value);
    } catch (const std::exception&) {
        // The stored consent still reaches the SDK when the ads manager starts it.
    }
}

}  // namespace dh
