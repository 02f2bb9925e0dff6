#pragma once
// Animation events reach only the animator's own object, while the foot volume sits on the foot:
// this component on the root passes the kick animation's events down to the Kick.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Kick;

class KickEventRelay : public Component {
  public:
    Ref<Kick> kick;  // found among the descendants at creation when unset

    void Awake() override;
    const OperationTable* Operations() const override;

    void EnableKickCollider();
    void DisableKickCollider();
};

}  // namespace dh
