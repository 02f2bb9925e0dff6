#pragma once
// The root of a piece of interface. A screen canvas covers the screen and is laid out in units
// of its reference resolution, scaled to the actual screen; a world canvas lies in the 3D world
// on its object (over-head bars and labels) and is never touched.
//
// Scaling to the screen: with `matchWidthOrHeight` m the scale is
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), m),
// so 0 matches the width, 1 the height, and values between blend the two. The default is 1:
// matching the height keeps every control the same share of a landscape screen's height on wider
// phones (they gain room at the sides instead of shrinking the controls).
//
// `CanvasMatchMode::ShortSide` instead matches the reference's short side to the screen's short
// side, whichever way either is turned: a phone held upright or sideways, and a tablet, all lay out
// with the same number of units across their short side, so controls keep their size in the hand
// and a layout that fits the reference's short side in both directions fits every screen.
//
// Overlapping screen canvases stack by `sortingOrder` (higher on top), then by creation order. A
// canvas inside another canvas is laid out and stacked as part of its parent; it only brings its
// own raycaster switch.

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace dh {

class GraphicRaycaster;

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
enum class CanvasScaleMode { ScaleWithScreenSize, ConstantPixelSize };
enum class CanvasMatchMode { WidthOrHeight, ShortSide };

class Canvas final : public Component {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    CanvasMatchMode matchMode = CanvasMatchMode::WidthOrHeight;
    float matchWidthOrHeight = 1;   // for WidthOrHeight
    float constantScaleFactor = 1;  // for ConstantPixelSize
    int sortingOrder = 0;

    void Awake() override;
    void OnMarkedDestroyed() override;

    // Screen pixels per canvas unit for this screen size (1 for world canvases).
    float ScaleFactor(Vec2 screenSize) const;
    // The same for the world's current screen size.
    float scaleFactor() const;
    bool isScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    // Not inside another canvas.
    bool isRootCanvas() const;
    // This canvas's input raycaster switch; touches reach its controls only while it is enabled.
    GraphicRaycaster* raycaster() const;
};

}  // namespace dh
