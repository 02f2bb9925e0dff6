/*
 * Creates named child objects with a rectangle and a visual component. Panel and Label both go
 * through Place, and MakeButton puts a Label inside a Panel; further set-up is left to the caller
 * through the returned components.
 */
#include "scenes/qx_screen_widgets.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"

namespace dh::qx_widgets {

// Adds a new RectTransform and leaves its anchors and pivot at their defaults, so call it once, on
// an object that has none.
RectTransform& Place(SceneObject& object, Vec2 position, Vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Image& Panel(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color) {
    SceneObject& object = world.CreateObject(name, &parent);
    Place(object, position, size);
    Image& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

TextLabel& Label(World& world, SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                 std::string_view text) {
    SceneObject& object = world.CreateObject(name, &parent);
    Place(object, position, size);
    auto& label = object.AddComponent<TextLabel>();
    label.fontSize = fontSize;
    // Text takes no touches, so a tap on a button's caption reaches the button under it.
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

LabelledButton MakeButton(World& world, SceneObject& parent, const char* name, std::string_view text, Vec2 position,
                          Vec2 size) {
    Image& image = Panel(world, parent, name, position, size, Color::White());
    auto& button = image.gameObject().AddComponent<Button>();
    // The label has the button's full size, so long text has the whole width.
    TextLabel& label = Label(world, image.gameObject(), "Label", {0, 0}, size, 44, text);
    return {&button, &image, &label};
}

}  // namespace dh::qx_widgets
