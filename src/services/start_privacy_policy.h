#pragma once
// The first-run privacy panel: every toggle is stored at once; accepting stores that the panel was
// accepted, hides it, hands the choice on and starts the services.

#include "services/privacy_policy_base.h"

namespace dh {

class StartPrivacyPolicy : public PrivacyPolicyBase {
  public:
    void Awake() override;
    void Start() override;

    void ToggleConsent(bool value);
    void AcceptStartPolicy();
};

}  // namespace dh
