#pragma once
// A push button: a click (press and release over it without dragging) calls the onClick
// listeners in the order they were added, unless the button is not interactable.

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace dh {

class Button : public Selectable {
  public:
    ClickEvent onClick;

    void OnPointerClick(const PointerEventData&) override {
        if (acceptsInput()) onClick.Invoke();
    }
};

}  // namespace dh
