#include "scenes/menu_scene_widgets.h"

#include <utility>

#include "economy/shop_item_attribute.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace dh::menu_ui {

namespace {
constexpr Color kBarBack = Color::FromBytes(20, 20, 20, 200);
}

SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

SceneObject& Stretched(World& world, SceneObject& parent, std::string name) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

Image& Fill(SceneObject& object, Color colour) {
    Image& image = object.AddComponent<Image>();
    image.color = colour;
    return image;
}

TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment) {
    TextLabel& label = Element(world, parent, std::move(name), anchor, position, size).AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.raycastTarget = false;  // labels never take touches from the controls around them
    return label;
}

Button& MakeButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize) {
    SceneObject& o = Element(world, parent, std::move(name), anchor, position, size);
    Fill(o, kButtonColour);
    Button& button = o.AddComponent<Button>();
    TextLabel& label = Stretched(world, o, "Label").AddComponent<TextLabel>();
    label.text = std::move(caption);
    label.fontSize = fontSize;
    label.raycastTarget = false;
    return button;
}

Button& MakeCloseButton(World& world, SceneObject& panel) {
    return MakeButton(world, panel, "Close Button", kTopRight, kCloseButtonPlace, kCloseButtonSize, "X", 64);
}

ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               Vec2 position, Color colour) {
    SceneObject& o = Element(world, parent, std::move(name), kTopLeft, position, {420, 36});
    Fill(o, kBarBack).raycastTarget = false;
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
