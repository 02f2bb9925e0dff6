#pragma once
// Writes a "state" trace record each time the player's animator changes the state of layer 0, so
// a simulated run shows the combo steps, kicks and hits as they happen.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace dh {

class Animator;

class PlayerStateTrace : public Component {
  public:
    Ref<Animator> anim;  // the animator on this object when unset

    void Start() override;
    void LateUpdate() override;

  private:
    std::string last_;  // state names are short: reassigning stays in place
};

}  // namespace dh
