#pragma once
// The menu's privacy panel: toggles only change what the panel shows; a saving close stores a
// changed choice, hands it on and raises ConsentStatusChanged once. Closing without saving, or
// saving an unchanged choice, changes nothing.

#include "services/privacy_policy_base.h"

namespace dh {

class MenuPrivacyPolicy : public PrivacyPolicyBase {
  public:
    void Start() override;

    void ToggleConsent(bool value);
    void CloseMenuPolicy(bool saveSettings);
};

}  // namespace dh
