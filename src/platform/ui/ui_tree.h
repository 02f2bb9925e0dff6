#pragma once
// Walks the graphics of one root canvas in tree order (parents before children, earlier
// siblings first: back to front), with each graphic's placement and whether touches can reach it
// (its nearest canvas has an enabled raycaster). Inactive objects, disabled graphics and disabled
// canvases are skipped with everything under them. Allocates nothing.

#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_layout.h"

namespace dh {

namespace ui_tree_detail {

template <class Fn>
void VisitNode(const SceneObject& o, const UiPlacement& parent, Vec2 screen, bool raycastable, Fn& fn) {
    if (!o.IsAlive() || !o.activeInHierarchy()) return;
    const UiPlacement p = PlaceChild(parent, o, screen);
    if (const Canvas* c = o.GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        const GraphicRaycaster* r = c->raycaster();
        raycastable = r != nullptr && r->enabled();
    }
    for (const auto& comp : o.components())
        if (comp->IsAlive() && comp->enabled())
            if (auto* g = dynamic_cast<Graphic*>(comp.get())) fn(*g, p, raycastable);
    for (const SceneObject* child : o.children()) VisitNode(*child, p, screen, raycastable, fn);
}

}  // namespace ui_tree_detail

// fn(Graphic&, const UiPlacement&, bool raycastable)
template <class Fn>
void VisitCanvasGraphics(const Canvas& root, Vec2 screenSize, Fn&& fn) {
    const SceneObject& o = root.gameObject();
    const UiPlacement above = o.parent() ? PlaceObject(*o.parent(), screenSize) : ScreenPlacement(screenSize);
    ui_tree_detail::VisitNode(o, above, screenSize, false, fn);
}

}  // namespace dh
