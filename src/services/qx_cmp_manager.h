#pragma once
// Runs the ad SDK's own consent flow once for players it places under the European data-protection
// rules. Belongs to a scene entered after the ad SDK has initialised, since it reads the SDK's
// configuration when created. A flow that ends with an error is offered again next time.

#include "platform/core/component.h"

namespace dh {

class QXCMPManager : public Component {
  public:
    static constexpr const char* kShownKey = "QX_CMP_shown";

    void Awake() override { LoadAndShowCmpFlow(); }
    void LoadAndShowCmpFlow();
};

}  // namespace dh
