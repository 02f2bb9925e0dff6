/*
 * Flattens the interface into one back-to-front list: root canvases are collected and sorted
 * first, then each tree is walked and every graphic's surface rectangle is appended.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tree.h"

namespace dh {

void UiDrawList::Build(const UiSystem& ui) {
    order_.clear();
    items_.clear();
    const auto canvases = ui.canvases();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const Canvas* c = canvases[i].Get();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) order_.push_back({c->sortingOrder, i, c});
    }
    // std::sort is not stable, so the index settles ties: sorting orders 1, 0, 0 come out as
    // canvases 1, 2, 0.
    std::sort(order_.begin(), order_.end(), [](const CanvasOrder& a, const CanvasOrder& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.index < b.index;
    });
    for (const CanvasOrder& o : order_)
        VisitCanvasGraphics(*o.canvas, ui.screenSize(), [&](const Graphic& g, const UiPlacement& p, bool) {
            items_.push_back({&g, o.canvas, p.SurfaceRect()});
        });
}

}  // namespace dh
