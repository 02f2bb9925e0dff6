/*
 * Builds the common pieces of a screen's interface as scene objects with their components already
 * set up. A canvas is the root, elements go under a parent, and labels and buttons are put
 * together from the same element, stretch and fill helpers, so placement works alike for them.
 * Each builder returns a reference to what it made, for the caller to adjust further, and keeps
 * nothing itself.
 */
#include "scenes/ui_widgets.h"

#include <utility>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace dh::widgets {

Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject& o = world.CreateObject(std::move(name), parent);
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::ScreenSpace;
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = kReferenceResolution;
    canvas.matchMode = CanvasMatchMode::ShortSide;
    canvas.sortingOrder = sortingOrder;
    o.AddComponent<GraphicRaycaster>();
    return canvas;
}

SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    RectTransform& rt = o.AddComponent<RectTransform>();
    // Both anchors are one point, so a change of the parent's size moves the element but does not
    // resize it, and sizeDelta is its full size. With anchor {1, 1}, position {-48, -48} puts its
    // top right corner 48 units inside the parent's.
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
    // Touches on the caption fall through to the fill behind it, which sits on the button's own
    // object.
    label.raycastTarget = false;
    return button;
}

}  // namespace dh::widgets
