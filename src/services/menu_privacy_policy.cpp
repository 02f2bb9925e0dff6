/*
 * Runs the menu's consent panel, which opens on start and commits the shown choice on a saving
 * close.
 */
#include "services/menu_privacy_policy.h"

#include "platform/core/world.h"
#include "services/qx_event_manager.h"

namespace dh {

void MenuPrivacyPolicy::Start() {
    OpenPolicyPanel();
}

void MenuPrivacyPolicy::ToggleConsent(bool value) {
    ShowConsent(value);
}

void MenuPrivacyPolicy::CloseMenuPolicy(bool saveSettings) {
    if (saveSettings && hasConsent() != shownConsent()) {
        // Stored before the event is raised, because the analytics manager's listener reads the
        // preference again.
        SetHasConsent(shownConsent());
        ToggleReporting(hasConsent());
        if (auto* hub = QXEventManager::Instance(world())) hub->ConsentStatusChanged.Invoke();
    }
    if (SceneObject* panel = PolicyPanel.Get()) panel->SetActive(false);
}

}  // namespace dh
