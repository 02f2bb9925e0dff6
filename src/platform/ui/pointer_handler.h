#pragma once
// Implemented by components that react to pointers (buttons, sliders, the joystick). The
// interface system sends every event of a press to all enabled handlers on the pressed object:
// down, then a move for every movement while held (drags, before and after the drag threshold),
// then up, then a click when the press ends over the same object without having been a drag.

#include "platform/math/vec.h"

namespace dh {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;          // screen pixels, origin bottom-left, y up
    Vec2 pressPosition;     // where the press began
    Vec2 delta;             // since the previous event of this press
    bool dragging = false;  // has travelled farther than the drag threshold
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerMove(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

}  // namespace dh
