#pragma once
// Something drawn on a canvas: a colour and whether touches can hit it. A touch hits the topmost
// raycast-target graphic under it; the control it belongs to is the nearest object from there up
// that handles pointers (so a button's label counts as the button, and a plain image on top blocks
// what lies below).

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace dh {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;
};

}  // namespace dh
