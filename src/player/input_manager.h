#pragma once
// Publishes the joystick axes of this frame for code that does not hold the player (the tutorial),
// and can echo them to the log while tuning the stick.

#include "platform/core/component.h"
#include "platform/core/single_instance.h"

namespace dh {

class InputManager : public Component, public SingleInstance<InputManager> {
  public:
    float horizontal = 0;
    float vertical = 0;
    bool logInput = false;  // scene data

    void Awake() override;
    void Update() override;
};

}  // namespace dh
