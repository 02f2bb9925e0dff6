/*
 * Announces a canvas to the world's UiSystem when it wakes and when it goes, and works out how
 * many screen pixels one canvas unit takes. scaleFactor feeds the system's current screen size
 * into ScaleFactor, which depends on nothing but its argument and the canvas's fields.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/ui_system.h"

namespace dh {

void Canvas::Awake() {
    UiSystem::Of(world()).RegisterCanvas(*this);
}

void Canvas::OnMarkedDestroyed() {
    UiSystem::Of(world()).CanvasGone();
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (renderMode == CanvasRenderMode::WorldSpace) return 1;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (matchMode == CanvasMatchMode::ShortSide)
        return std::min(screenSize.x, screenSize.y) / std::min(referenceResolution.x, referenceResolution.y);
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    // The pure cases are exact divisions, the same on every platform's maths library.
    if (matchWidthOrHeight <= 0) return byWidth;
    if (matchWidthOrHeight >= 1) return byHeight;
    // A logarithm needs a positive ratio; an empty screen gives scale 0.
    if (byWidth <= 0 || byHeight <= 0) return 0;
    // Blends ratios, not differences: byWidth 2 and byHeight 0.5 at 0.5 give 2^0 = 1, where a
    // plain average would give 1.25.
    return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
    return ScaleFactor(UiSystem::Of(world()).screenSize());
}

bool Canvas::isRootCanvas() const {
    // Starts above this object, or the canvas would find itself.
    SceneObject* parent = gameObject().parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

GraphicRaycaster* Canvas::raycaster() const {
    return gameObject().GetComponent<GraphicRaycaster>();
}

}  // namespace dh
