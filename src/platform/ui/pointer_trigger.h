#pragma once
// Reports press and release of its object, for controls that act while held (the defence
// button). Sits beside a Button or alone; no interactable switch of its own.

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

namespace dh {

class PointerTrigger : public Component, public PointerHandler {
  public:
    ClickEvent onPointerDown;
    ClickEvent onPointerUp;

    void OnPointerDown(const PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace dh
