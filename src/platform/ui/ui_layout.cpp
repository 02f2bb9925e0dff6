/*
 * Works out placements from the top down: PlaceObject recurses to the topmost ancestor, starts
 * there from the screen, and applies PlaceChild on the way back. The first canvas met becomes the
 * root and sets the units; a canvas nested below it is placed like any other child. Only position
 * and scale take part, not rotation.
 */
#include "platform/ui/ui_layout.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace dh {

// With origin 100, scale -2 and local x from 0 to 10 the edges come out as 100 and 80; swapping
// them gives x 80 and width 20.
Rect UiPlacement::SurfaceRect() const {
    float x0 = origin.x + scale.x * local.x, x1 = origin.x + scale.x * local.xMax();
    float y0 = origin.y + scale.y * local.y, y1 = origin.y + scale.y * local.yMax();
    if (x1 < x0) std::swap(x0, x1);  // mirrored by a negative scale
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

UiPlacement ScreenPlacement(Vec2 screenSize) {
    UiPlacement p;
    p.local = {0, 0, screenSize.x, screenSize.y};
    return p;
}

namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// A root canvas: the screen in canvas units, or (world canvas) its own rectangle about its pivot.
UiPlacement PlaceRootCanvas(const Canvas& canvas, const RectTransform* rt, Vec2 screenSize) {
    UiPlacement p;
    p.rootCanvas = &canvas;
    if (canvas.isScreenSpace()) {
        const float s = canvas.ScaleFactor(screenSize);
        p.scale = p.parentScale = {s, s};
        // At a scale of 1.5 a 1920 pixel wide screen is 1280 units wide. A scale of 0 gives a
        // default rectangle instead of a division by zero.
        p.local = s > 0 ? Rect{0, 0, screenSize.x / s, screenSize.y / s} : Rect{};
    } else if (rt) {
        p.local = {-rt->sizeDelta.x * rt->pivot.x, -rt->sizeDelta.y * rt->pivot.y, rt->sizeDelta.x,
                   rt->sizeDelta.y};
    }
    return p;
}

}  // namespace

UiPlacement PlaceChild(const UiPlacement& parent, const SceneObject& object, Vec2 screenSize) {
    const auto* rt = object.GetComponent<RectTransform>();
    if (parent.rootCanvas == nullptr)
        if (const auto* canvas = object.GetComponent<Canvas>())
            return PlaceRootCanvas(*canvas, rt, screenSize);
    // An object without a RectTransform hands its parent's placement on unchanged; its own local
    // scale is not applied.
    if (!rt) return parent;

    const Rect& pr = parent.local;
    // Example for one axis: parent from 0 to 100, anchors 0 and 1, sizeDelta -20, pivot 0.5, no
    // offset. The box is 100, the size 80 and the pivot sits at 50, so the element spans 10 to 90.
    const Vec2 boxMin = pr.min() + Mul(rt->anchorMin, pr.size());
    const Vec2 boxSize = Mul(rt->anchorMax - rt->anchorMin, pr.size());
    const Vec2 size = boxSize + rt->sizeDelta;
    const Vec2 pivotInParent = boxMin + Mul(boxSize, rt->pivot) + rt->anchoredPosition;
    const Vec3 ls = object.transform().localScale();

    UiPlacement p;
    p.rootCanvas = parent.rootCanvas;
    p.local = {-size.x * rt->pivot.x, -size.y * rt->pivot.y, size.x, size.y};
    // The origin uses the parent's scale alone, so the object's own scale grows it about its pivot
    // without moving the pivot.
    p.origin = parent.origin + Mul(parent.scale, pivotInParent);
    p.parentScale = parent.scale;
    p.scale = Mul(parent.scale, {ls.x, ls.y});
    return p;
}

UiPlacement PlaceObject(const SceneObject& object, Vec2 screenSize) {
    const SceneObject* parent = object.parent();
    UiPlacement above = parent ? PlaceObject(*parent, screenSize) : ScreenPlacement(screenSize);
    return PlaceChild(above, object, screenSize);
}

}  // namespace dh
