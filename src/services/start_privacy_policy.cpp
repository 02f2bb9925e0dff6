/*
 * Keeps reporting off from Awake until the player accepts, then sets it by the consent on record
 * and only afterwards invokes InitializeServices.
 */
#include "services/start_privacy_policy.h"

#include "platform/core/world.h"
#include "platform/prefs/key_value_store.h"
#include "services/qx_event_manager.h"
#include "services/qx_sdk.h"

namespace dh {

void StartPrivacyPolicy::Awake() {
    ToggleReporting(false);  // nothing is reported before the player has chosen
}

void StartPrivacyPolicy::Start() {
    OpenPolicyPanel();
}

void StartPrivacyPolicy::ToggleConsent(bool value) {
    SetHasConsent(value);
    ShowConsent(value);
}

void StartPrivacyPolicy::AcceptStartPolicy() {
    world().prefs().SetInt(Qarvex::kStartPolicyShownKey, 1);
    // Must come before ToggleReporting below, which reads the choice back through hasConsent().
    SetHasConsent(shownConsent());
    if (SceneObject* panel = PolicyPanel.Get()) panel->SetActive(false);
    ToggleReporting(hasConsent());
    if (auto* hub = QXEventManager::Instance(world())) hub->InitializeServices.Invoke();
}

}  // namespace dh
