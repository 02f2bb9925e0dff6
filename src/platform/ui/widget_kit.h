#pragma once
// Builders for interface elements in the theme's look (theme.h): canvases, placed and stretched
// elements, rounded boxes, labels, icons, text and icon buttons and fill bars. The engine's own
// screens and the game's kit (scenes/ui_widgets.h) build on these.

#include <string>

#include "platform/math/vec.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_label.h"
#include "platform/ui/theme.h"

namespace dh {

class Button;
class Image;
class SceneObject;
class World;

namespace ui {

inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0},
    kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kCentre{0.5f, 0.5f};

// A screen canvas with a raycaster, so its controls take touches.
Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, Vec2 referenceResolution,
                         CanvasMatchMode matchMode, SceneObject* parent = nullptr);

// An element hanging from `anchor` of its parent, with its pivot there too.
SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                     Vec2 size);
SceneObject& Stretched(World& world, SceneObject& parent, std::string name);

// A plain rectangle of colour on `object`.
Image& Fill(SceneObject& object, Color colour);
// A rounded box on `object`.
Image& Styled(SceneObject& object, const BoxStyle& style);
// Sets an image's look to `style`.
void ApplyStyle(Image& image, const BoxStyle& style);

// A label that takes no touches.
TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment = TextAlignment::Center,
                 Color colour = theme::kText);
// A picture (`sprite` names one of the PictureLibrary) that takes no touches.
Image& Icon(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
            std::string sprite, Color tint = Color::White());

// A box with a stretched caption "Label"; the caption counts as the button for touches.
Button& TextButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize = theme::kType.body,
                   const BoxStyle& style = theme::kButton);
// One image: the icon on a plate in the box's look.
Button& IconButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string sprite, const BoxStyle& style = theme::kButton);
// A bar: its back in `back`, a horizontal Filled image "Fill" over it, which is returned.
Image& FillBar(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
               Color fill, const BoxStyle& back = theme::kBarBack);

}  // namespace ui
}  // namespace dh
