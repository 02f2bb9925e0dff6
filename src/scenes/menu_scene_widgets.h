#pragma once
// Builders for the menu's and the shop's interface: the shared scene widgets, plus close buttons
// and stat bars.

#include <string>

#include "platform/math/vec.h"
#include "platform/ui/text_label.h"
#include "scenes/ui_widgets.h"

namespace dh {

class Button;
class Image;
class SceneObject;
class ShopItemAttribute;
class World;

namespace menu_ui {

using widgets::kBottomLeft;
using widgets::kBottomRight;
using widgets::kButtonColour;
using widgets::kCentre;
using widgets::kEdgeMargin;
using widgets::kMinTap;
using widgets::kTop;
using widgets::kTopLeft;
using widgets::kTopRight;
using widgets::Element;
using widgets::Fill;
using widgets::Label;
using widgets::MakeButton;
using widgets::Stretched;

inline constexpr Color kPanelShade{0, 0, 0, 0.75f};
// Every panel's close button, so one place closes whichever is open.
inline constexpr Vec2 kCloseButtonPlace{-widgets::kEdgeMargin, -widgets::kEdgeMargin};
inline constexpr Vec2 kCloseButtonSize{widgets::kMinTap, widgets::kMinTap};

// The close button of a panel, at the top right.
Button& MakeCloseButton(World& world, SceneObject& panel);
// A bar with a horizontal fill "Fill" under a caption.
ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               Vec2 position, Color colour);

}  // namespace menu_ui
}  // namespace dh
