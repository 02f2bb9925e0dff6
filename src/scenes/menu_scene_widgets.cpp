/*
 * Makes two composite controls for menu and shop panels out of the shared widgets, and returns the
 * component the caller goes on to use: a button to attach a listener to, or a stat bar already
 * linked to its fill image.
 */
#include "scenes/menu_scene_widgets.h"

#include <utility>

#include "economy/shop_item_attribute.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace dh::menu_ui {

using widgets::kBarBack;

Button& MakeCloseButton(World& world, SceneObject& panel) {
    return MakeButton(world, panel, "Close Button", kTopRight, kCloseButtonPlace, kCloseButtonSize, "X", 64);
}

ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               Vec2 position, Color colour) {
    SceneObject& o = Element(world, parent, std::move(name), kTopLeft, position, {420, 36});
    Fill(o, kBarBack).raycastTarget = false;
    // The caption's pivot is moved to its right edge. Anchored at the bar's left edge with an x of
    // -20, it therefore ends 20 units left of the bar.
    Label(world, o, "Caption", {0, 0.5f}, {-20, 0}, {200, 40}, std::move(caption), 32, TextAlignment::Right)
        .gameObject()
        .GetComponent<RectTransform>()
        ->pivot = {1, 0.5f};
    Image& fill = Fill(Stretched(world, o, "Fill"), colour);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    ShopItemAttribute& bar = o.AddComponent<ShopItemAttribute>();
    bar.image = &fill;
    return bar;
}

}  // namespace dh::menu_ui
