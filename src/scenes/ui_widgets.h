#pragma once
// The game's interface kit, on the engine's (platform/ui/widget_kit.h) and its one theme: every
// scene builder makes its canvases, panels, buttons, labels and bars here, so the battle screen,
// the menu, the shop, settings, the dialogs and the service screens look alike.
//
// Every screen canvas matches its short side to 1080 units, so a layout is drawn for a screen
// 1080 units across its short side and at least 1440 along its long side (4:3), in either
// direction: what stays within 1080 x 1080 around the centre, or hangs from corners and edges
// without meeting, fits phones held upright or sideways and tablets alike.

#include <string>
#include <string_view>

#include "platform/math/vec.h"
#include "platform/ui/icons.h"
#include "platform/ui/text_label.h"
#include "platform/ui/theme.h"
#include "platform/ui/widget_kit.h"

namespace dh {

class Button;
class Canvas;
class Image;
class ProgressBar;
class SceneObject;
class ShopItemAttribute;
class World;

namespace widgets {

using ui::kBottom;
using ui::kBottomLeft;
using ui::kBottomRight;
using ui::kCentre;
using ui::kLeft;
using ui::kRight;
using ui::kTop;
using ui::kTopLeft;
using ui::kTopRight;

using ui::Element;
using ui::Fill;
using ui::Icon;
using ui::Stretched;
using ui::Styled;

namespace theme = ui::theme;
inline constexpr const ui::TypeScale& kType = ui::theme::kType;

inline constexpr Vec2 kReferenceResolution{1920, 1080};
// Distance kept from the screen's edges, clear of rounded corners and the system's gesture strips.
inline constexpr float kEdgeMargin = 48;
// The smallest side of anything a finger taps: 150 of the 1080 units across a phone's short side,
// about 9 mm on a phone 2.3 inches across (50 CSS pixels on a 360-pixel-wide phone).
inline constexpr float kMinTap = 150;
// Every panel's close button, so one place closes whichever is open.
inline constexpr Vec2 kCloseButtonPlace{-kEdgeMargin, -kEdgeMargin};
inline constexpr Vec2 kCloseButtonSize{kMinTap, kMinTap};

// A screen canvas scaled by its short side, with a raycaster so its controls take touches.
Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent = nullptr);

TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment = TextAlignment::Center,
                 Color colour = theme::kText);
// A label over the 3D scene: outlined, so it reads on the lightest and darkest floors.
TextLabel& SceneLabel(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                      Vec2 size, std::string text, float fontSize,
                      TextAlignment alignment = TextAlignment::Center);

// A box button with a stretched caption "Label"; the caption counts as the button for touches.
Button& MakeButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize = kType.body,
                   const ui::BoxStyle& style = theme::kButton);
// A box button with an icon "Icon" and the caption "Label" beside it, the two centred together; a
// caption that `changes` later (a price) instead takes the room right of an icon at the left.
Button& MakeIconTextButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, std::string sprite, std::string caption, float fontSize = kType.body,
                           const ui::BoxStyle& style = theme::kButton, bool captionChanges = false);
// A square button showing one icon.
Button& MakeIconButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                       Vec2 size, std::string sprite, const ui::BoxStyle& style = theme::kButton);
// The close button of a panel, at its top right.
Button& MakeCloseButton(World& world, SceneObject& panel);

// A full-screen dim backdrop that keeps touches off what lies below.
SceneObject& MakeBackdrop(World& world, SceneObject& parent, std::string name);
// An opaque rounded panel hanging from `anchor`.
SceneObject& MakePanel(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                       Vec2 size, const ui::BoxStyle& style = theme::kPanel);

// A bar with a ProgressBar driving its fill "Fill".
ProgressBar& MakeProgressBar(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                             Vec2 size, Color colour);
// A shop stat bar under an icon and a caption at its left.
ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               std::string sprite, Vec2 position, Color colour);
// A coin icon "Coin Icon" with a right-aligned count "Coins Text", which is returned.
TextLabel& MakeCoinCounter(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, float fontSize, bool overScene);

}  // namespace widgets
}  // namespace dh
