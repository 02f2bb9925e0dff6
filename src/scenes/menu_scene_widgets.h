#pragma once
// Small builders for the menu's and the shop's interface, laid out for a 1920 x 1080 landscape
// screen: elements hanging from an anchor of their parent, stretched groups, labels that take no
// touches, captioned buttons and fill bars.

#include <string>

#include "platform/math/vec.h"
#include "platform/ui/text_label.h"

namespace dh {

class Button;
class Image;
class SceneObject;
class ShopItemAttribute;
class World;

namespace menu_ui {

inline constexpr Vec2 kReferenceResolution{1920, 1080};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0},
    kCentre{0.5f, 0.5f};
inline constexpr Color kPanelShade{0, 0, 0, 0.75f};
inline constexpr Color kButtonColour = Color::FromBytes(52, 58, 70, 230);
// Every panel's close button, so one place closes whichever is open.
inline constexpr Vec2 kCloseButtonPlace{-40, -40};
inline constexpr Vec2 kCloseButtonSize{120, 120};

SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
SceneObject& Stretched(World& world, SceneObject& parent, std::string name);
Image& Fill(SceneObject& object, Color colour);
TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment = TextAlignment::Center);
// A filled button with a stretched caption "Label".
Button& MakeButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize = 52);
// The close button of a panel, at the top right.
Button& MakeCloseButton(World& world, SceneObject& panel);
// A bar with a horizontal fill "Fill" under a caption.
ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               Vec2 position, Color colour);

}  // namespace menu_ui
}  // namespace dh
