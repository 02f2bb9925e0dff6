#pragma once
// What a renderer draws, back to front: the graphics of every active, enabled root canvas,
// canvases by sorting order (then creation order), each in tree order. Screen canvases give
// rectangles in screen pixels; world canvases give them in the canvas's plane (local units of the
// canvas object, whose transform places them in the world). The renderer reads each graphic's
// fields (Image: sprite, colour, fill; TextLabel: text, font, size, colour).
// Rebuilding reuses the lists, so a steady frame allocates nothing.

#include <span>
#include <vector>

#include "platform/ui/rect.h"

namespace dh {

class Canvas;
class Graphic;
class UiSystem;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it belongs to
    Rect rect;
};

class UiDrawList {
  public:
    void Build(const UiSystem& ui);
    std::span<const UiDrawItem> items() const { return items_; }

  private:
    struct CanvasOrder {
        int sortingOrder;
        size_t index;
        const Canvas* canvas;
    };
    std::vector<CanvasOrder> order_;
    std::vector<UiDrawItem> items_;
};

}  // namespace dh
