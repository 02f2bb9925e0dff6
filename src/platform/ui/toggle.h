#pragma once
// An on/off switch: a click flips it when interactable. The check-mark graphic is enabled exactly
// while it is on.

#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace dh {

class Toggle : public Selectable {
  public:
    BoolUiEvent onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Listeners hear it only when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData&) override {
        if (acceptsInput()) SetIsOn(!isOn_);
    }

  private:
    bool isOn_ = true;
};

}  // namespace dh
