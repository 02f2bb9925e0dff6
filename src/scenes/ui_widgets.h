#pragma once
// Small builders shared by the scenes' interfaces (battle screen, menu, shop, tutorial, service
// screens): screen canvases, elements hanging from an anchor of their parent, stretched groups,
// labels that take no touches and captioned buttons.
//
// Every screen canvas matches its short side to 1080 units, so a layout is drawn for a screen
// 1080 units across its short side and at least 1440 along its long side (4:3), in either
// direction: what stays within 1080 x 1080 around the centre, or hangs from corners and edges
// without meeting, fits phones held upright or sideways and tablets alike.

#include <string>

#include "platform/math/vec.h"
#include "platform/ui/text_label.h"

namespace dh {

class Button;
class Canvas;
class Image;
class SceneObject;
class World;

namespace widgets {

inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0},
    kCentre{0.5f, 0.5f};
inline constexpr Color kButtonColour = Color::FromBytes(52, 58, 70, 230);
inline constexpr Color kBarBack = Color::FromBytes(20, 20, 20, 200);
inline constexpr Vec2 kReferenceResolution{1920, 1080};
// Distance kept from the screen's edges, clear of rounded corners and the system's gesture strips.
inline constexpr float kEdgeMargin = 48;
// The smallest side of anything a finger taps: 150 of the 1080 units across a phone's short side,
// about 9 mm on a phone 2.3 inches across (50 CSS pixels on a 360-pixel-wide phone).
inline constexpr float kMinTap = 150;

// A screen canvas scaled by its short side, with a raycaster so its controls take touches.
Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent = nullptr);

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
