#pragma once
// Small builders shared by the scenes' interfaces (battle screen, menu, shop), laid out for a
// 1920 x 1080 landscape screen: elements hanging from an anchor of their parent, stretched groups,
// labels that take no touches and captioned buttons.

#include <string>

#include "platform/math/vec.h"
#include "platform/ui/text_label.h"

namespace dh {

class Button;
class Image;
class SceneObject;
class World;

namespace widgets {

inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0},
    kCentre{0.5f, 0.5f};
inline constexpr Color kButtonColour = Color::FromBytes(52, 58, 70, 230);
inline constexpr Color kBarBack = Color::FromBytes(20, 20, 20, 200);

// An element hanging from `anchor` of its parent, with its pivot there too.
SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
SceneObject& Stretched(World& world, SceneObject& parent, std::string name);
Image& Fill(SceneObject& object, Color colour);
TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment = TextAlignment::Center);
// A filled button with a stretched caption "Label"; the caption counts as the button for touches.
Button& MakeButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize = 52);

}  // namespace widgets
}  // namespace dh
