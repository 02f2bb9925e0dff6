/*
 * Both rectangles come from PlaceObject at the current screen size on each call, and this
 * component stores neither.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/world.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace dh {

Rect RectTransform::rect() const {
    return PlaceObject(gameObject(), UiSystem::Of(world()).screenSize()).local;
}

Rect RectTransform::ScreenRect() const {
    return PlaceObject(gameObject(), UiSystem::Of(world()).screenSize()).SurfaceRect();
}

}  // namespace dh
