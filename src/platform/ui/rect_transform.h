#pragma once
// The rectangle of an interface element, relative to its parent's rectangle. Anchors (0..1 of
// the parent's rectangle) give the box the element hangs from; with both anchors at one point
// sizeDelta is the element's size, with spread anchors it is added to the box. The pivot (0..1 of
// the element) sits at the anchor point plus anchoredPosition. All in canvas units; the object's
// transform scale (x, y) scales the element and its children about the pivot. The transform's
// position is not used for interface elements.
//
// Objects without a RectTransform inside a canvas take their parent's rectangle.

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/ui/rect.h"

namespace dh {

class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors spread over the whole parent, no inset.
    void Stretch() {
        SetAnchors({0, 0}, {1, 1});
        sizeDelta = {0, 0};
        anchoredPosition = {0, 0};
    }

    // The element's rectangle in its own units, relative to its pivot.
    Rect rect() const;
    // The rectangle on the screen in pixels (screen canvases; origin bottom-left, y up). For a
    // world canvas: the rectangle in the canvas's plane, in the canvas object's local units.
    Rect ScreenRect() const;
};

}  // namespace dh
