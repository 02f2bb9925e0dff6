#pragma once
// Small building blocks shared by the service screen templates: a placed rectangle, a flat image,
// a label and a button with a label.

#include <string_view>

#include "platform/math/vec.h"

namespace dh {

class Button;
class Image;
class RectTransform;
class SceneObject;
class TextLabel;
class World;

namespace qx_widgets {

RectTransform& Place(SceneObject& object, Vec2 position, Vec2 size);
Image& Panel(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color);
TextLabel& Label(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                 std::string_view text);
struct LabelledButton {
    Button* button;
    Image* image;
    TextLabel* label;
};
LabelledButton MakeButton(World& world, SceneObject& parent, const char* name, std::string_view text, Vec2 position,
                          Vec2 size);

}  // namespace qx_widgets
}  // namespace dh
