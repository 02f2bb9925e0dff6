/*
 * Builds interface elements by creating objects under a parent, adding components and setting
 * their fields. Element and Stretched make and place an object, Fill and Styled put an Image on
 * one, and the larger builders combine these and return the component a caller is likely to
 * adjust. Captions, icons and bars have raycastTarget turned off, so UiSystem's hit test passes
 * over them to what lies behind.
 */
#include "platform/ui/widget_kit.h"

#include <algorithm>
#include <utility>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/contrast.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace dh::ui {

Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, Vec2 referenceResolution,
                         CanvasMatchMode matchMode, SceneObject* parent) {
    SceneObject& o = world.CreateObject(std::move(name), parent);
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.renderMode = CanvasRenderMode::ScreenSpace;
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = referenceResolution;
    canvas.matchMode = matchMode;
    canvas.sortingOrder = sortingOrder;
    // Without an enabled raycaster the canvas's graphics are still walked, but as unreachable, and
    // the hit test ignores them.
    o.AddComponent<GraphicRaycaster>();
    return canvas;
}

// One point serves as both anchors and as the pivot, so position is the offset from the parent's
// anchor to the same point of the element. With kTopRight and position (-20, -20), the element's
// top right corner sits 20 units left of and below the parent's.
SceneObject& Element(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = anchor;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

// The RectTransform it adds can be adjusted afterwards, as FillBar does to inset its fill.
SceneObject& Stretched(World& world, SceneObject& parent, std::string name) {
    SceneObject& o = world.CreateObject(std::move(name), &parent);
    o.AddComponent<RectTransform>().Stretch();
    return o;
}

// Adds a new Image on every call; to recolour an object that has one, change that Image or use
// ApplyStyle.
Image& Fill(SceneObject& object, Color colour) {
    Image& image = object.AddComponent<Image>();
    image.color = colour;
    return image;
}

// Sets these four fields and leaves the rest, such as sprite and raycastTarget, so it can be
// applied again to an image in use.
void ApplyStyle(Image& image, const BoxStyle& style) {
    image.color = style.fill;
    image.borderColor = style.border;
    image.borderWidth = style.borderWidth;
    image.cornerRadius = style.radius;
}

Image& Styled(SceneObject& object, const BoxStyle& style) {
    Image& image = object.AddComponent<Image>();
    ApplyStyle(image, style);
    return image;
}

TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment, Color colour) {
    TextLabel& label =
        Element(world, parent, std::move(name), anchor, position, size).AddComponent<TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = colour;
    label.raycastTarget = false;  // labels never take touches from the controls around them
    return label;
}

// Fill's colour acts as the picture's tint here.
Image& Icon(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
            std::string sprite, Color tint) {
    Image& image = Fill(Element(world, parent, std::move(name), anchor, position, size), tint);
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The box's Image and the Button share one object, while the caption is a child left out of hit
// testing, so a touch on the text can land on the box.
Button& TextButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize, const BoxStyle& style) {
    SceneObject& o = Element(world, parent, std::move(name), anchor, position, size);
    Styled(o, style);
    Button& button = o.AddComponent<Button>();
    TextLabel& label = Stretched(world, o, "Label").AddComponent<TextLabel>();
    label.text = std::move(caption);
    label.fontSize = fontSize;
    // Whichever of the light and the dark ink reads better on the box.
    label.color = ContrastRatio(theme::kTextDark, style.fill) > ContrastRatio(theme::kText, style.fill)
                      ? theme::kTextDark
                      : theme::kText;
    label.raycastTarget = false;
    return button;
}

Button& IconButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string sprite, const BoxStyle& style) {
    SceneObject& o = Element(world, parent, std::move(name), anchor, position, size);
    Image& image = o.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = Color::White();
    // The style's fill goes to the plate, since color belongs to the picture itself.
    image.plateColor = style.fill;
    image.borderColor = style.border;
    image.borderWidth = style.borderWidth;
    image.cornerRadius = style.radius;
    // A fifth of the shorter side: a 100 by 60 button gets a padding of 12.
    image.picturePadding = std::min(size.x, size.y) * 0.2f;
    image.preserveAspect = true;
    return o.AddComponent<Button>();
}

// Neither image takes touches. How full the bar is is not set here; the caller controls that
// through the returned inner image.
Image& FillBar(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
               Color fill, const BoxStyle& back) {
    SceneObject& o = Element(world, parent, std::move(name), anchor, position, size);
    Styled(o, back).raycastTarget = false;
    // Stretched has just added the RectTransform, so the lookup below cannot come back null.
    SceneObject& inner = Stretched(world, o, "Fill");
    // Inside the back's border, with corners that follow it.
    RectTransform& rect = *inner.GetComponent<RectTransform>();
    // Negative, to shrink the stretched rectangle by a border on both sides: a border of 3 gives
    // -6 in width and height.
    rect.sizeDelta = {-2 * back.borderWidth, -2 * back.borderWidth};
    Image& image = Fill(inner, fill);
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    // A radius of 8 with a border of 3 leaves 5; a border wider than the radius gives square
    // corners instead of a negative radius.
    image.cornerRadius = std::max(0.0f, back.radius - back.borderWidth);
    image.raycastTarget = false;
    return image;
}

}  // namespace dh::ui
