#pragma once
// Base of the controls a player operates. A control that is not interactable still catches the
// touches that land on it (they do not fall through to what lies below) but does nothing with
// them.

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"

namespace dh {

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;

    // Held down by a pointer now (for drawing a pressed look).
    bool pressed() const { return interactable && pressCount_ > 0; }

    void OnPointerDown(const PointerEventData&) override { ++pressCount_; }
    void OnPointerUp(const PointerEventData&) override {
        if (pressCount_ > 0) --pressCount_;
    }

  protected:
    // Interactable, enabled and on an active object.
    bool acceptsInput() const { return interactable && isActiveAndEnabled(); }

  private:
    int pressCount_ = 0;
};

}  // namespace dh
