#pragma once
// The player's foot volume (tagged "Foot"). The kick animation switches it; what it does to an
// enemy body or shield is decided by what it touches.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class SphereCollider;

class Kick : public Component {
  public:
    Ref<SphereCollider> col;

    void Awake() override;
    const OperationTable* Operations() const override;

    void EnableKickCollider();
    void DisableKickCollider();
};

}  // namespace dh
