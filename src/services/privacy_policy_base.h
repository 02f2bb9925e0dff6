#pragma once
// The common part of the two privacy panels (first-run and menu): the panel's root, the control
// that is visible while consent is on (its visible state is the panel's current choice), the
// stored consent and the hand-over of a choice to the engine's usage analytics and the ad SDK.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class PrivacyPolicyBase : public Component {
  public:
    static constexpr const char* HAS_CONSENT = "HAS_CONSENT";

    ObjectRef PolicyPanel;
    ObjectRef PolicyEnabledButton;

    // The stored consent as the panels read it: default on before anything is stored.
    static bool hasConsent();
    static void SetHasConsent(bool value);

    // Shows the panel with the stored choice.
    void OpenPolicyPanel();
    // Opens the settings' privacy-policy address in the browser through the engine's opener, which
    // refuses (and logs) anything but an http or https address and never goes through a shell.
    void OpenPrivacyPolicy();
    // The panel's current choice: whether the consent-on control is visible.
    bool shownConsent() const;

  protected:
    void ShowConsent(bool value);
    void ToggleReporting(bool value);
};

}  // namespace dh
