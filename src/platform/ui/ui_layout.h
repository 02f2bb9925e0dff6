#pragma once
// Where interface elements are: the rectangle of each object from its anchors and its parent's
// rectangle, down from the canvas. A placement maps the object's own units (origin at its pivot)
// to the canvas surface: surface = origin + scale * local.

#include "platform/math/vec.h"
#include "platform/ui/rect.h"

namespace dh {

class Canvas;
class SceneObject;

struct UiPlacement {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    Rect local;
    // Surface units per unit of the parent (what anchoredPosition is measured in).
    Vec2 parentScale{1, 1};
    const Canvas* rootCanvas = nullptr;  // null outside any canvas

    Rect SurfaceRect() const;
};

// The placement of anything outside a canvas: the screen in pixels.
UiPlacement ScreenPlacement(Vec2 screenSize);
// The placement of `object` given its parent's.
UiPlacement PlaceChild(const UiPlacement& parent, const SceneObject& object, Vec2 screenSize);
// The placement of `object`, walking up to its canvas.
UiPlacement PlaceObject(const SceneObject& object, Vec2 screenSize);

}  // namespace dh
