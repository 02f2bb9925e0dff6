/*
 * Gives the scene builders one set of widgets by passing the game's sizes and styles to the
 * engine's ui functions. The plain functions only forward; the larger ones build on them, then
 * adjust the child objects or attach a game component. A function returns the part its caller goes
 * on to wire, such as a button, a bar's component or a count's label. Some children are found
 * again by name or by their place in the tree, so those names and that nesting matter.
 */
#include "scenes/ui_widgets.h"

#include <algorithm>
#include <utility>

#include "economy/shop_item_attribute.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "presentation/progress_bar.h"

namespace dh::widgets {

// With the short side matched, the shorter screen edge measures 1080 units either way up: on a
// screen 720 pixels across, a 150-unit button is 100 pixels.
Canvas& MakeScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent) {
    return ui::MakeScreenCanvas(world, std::move(name), sortingOrder, kReferenceResolution,
                                CanvasMatchMode::ShortSide, parent);
}

TextLabel& Label(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                 std::string text, float fontSize, TextAlignment alignment, Color colour) {
    return ui::Label(world, parent, std::move(name), anchor, position, size, std::move(text), fontSize,
                     alignment, colour);
}

TextLabel& SceneLabel(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                      Vec2 size, std::string text, float fontSize, TextAlignment alignment) {
    TextLabel& label =
        Label(world, parent, std::move(name), anchor, position, size, std::move(text), fontSize, alignment);
    // Added after the plain label is made, so size, font and colour stay those of Label and only
    // the outline differs.
    label.effect = TextEffect::Outline;
    label.effectColor = Color{0, 0, 0, 0.9f};
    return label;
}

Button& MakeButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                   std::string caption, float fontSize, const ui::BoxStyle& style) {
    return ui::TextButton(world, parent, std::move(name), anchor, position, size, std::move(caption),
                          fontSize, style);
}

Button& MakeIconTextButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, std::string sprite, std::string caption, float fontSize,
                           const ui::BoxStyle& style, bool captionChanges) {
    // About the room the caption takes in the game's font, whose letters average a little over
    // half their size across: enough to centre the icon and a fixed caption together.
    size_t letters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are
    // skipped, so a two-byte accented letter counts once.
    for (unsigned char c : caption) letters += (c & 0xC0) != 0x80;
    const float captionWidth = 0.58f * fontSize * static_cast<float>(letters);
    // The caption is moved away here, so its letters have to be counted before this call.
    Button& button = MakeButton(world, parent, std::move(name), anchor, position, size, std::move(caption),
                                fontSize, style);
    SceneObject& o = button.gameObject();
    // Bound by both height and font: a button 150 tall with font size 40 gets min(84, 52) = 52,
    // and an inset of 49 above and below.
    const float side = std::min(size.y * 0.56f, fontSize * 1.3f);
    const float inset = (size.y - side) * 0.5f;
    constexpr float kGap = 16, kRightPad = 12;
    // A caption that changes (a price) keeps the room right of the icon, centred there.
    const float start =
        captionChanges ? inset + 8 : std::max(inset * 0.6f, (size.x - side - kGap - captionWidth) * 0.5f);
    // The icon takes the caption's colour, so the two match in whatever style was passed. For
    // "Start" at size 40 in a 400 by 150 button, the caption is estimated at 116, so the icon
    // starts at (400 - 52 - 16 - 116) / 2 = 108. A long caption cannot push it further left than
    // 0.6 of the inset.
    Icon(world, o, "Icon", kLeft, {start, 0}, {side, side}, std::move(sprite),
         o.GetComponentInChildren<TextLabel>(true)->color);
    TextLabel& label = *o.Find("Label")->GetComponent<TextLabel>();
    RectTransform& text = *o.Find("Label")->GetComponent<RectTransform>();
    const float left = start + side + (captionChanges ? 8 : kGap);
    // The label is stretched, so its margins are set through an offset and a size difference. With
    // left at 108 + 52 + 16 = 176, the offset is 82 and the width 400 - 188 = 212, which puts the
    // text between 176 and 388.
    text.anchoredPosition = {(left - kRightPad) * 0.5f, 0};
    text.sizeDelta = {-(left + kRightPad), 0};
    // A fixed caption starts right after the gap, otherwise it would drift from the icon it was
    // centred with; a changing one keeps its alignment.
    if (!captionChanges) label.alignment = TextAlignment::Left;
    return button;
}

Button& MakeIconButton(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                       Vec2 size, std::string sprite, const ui::BoxStyle& style) {
    return ui::IconButton(world, parent, std::move(name), anchor, position, size, std::move(sprite), style);
}

// The offset is measured from the given panel's corner, so pass a full-screen object to get the
// shared place. The settings screen's control path relies on the name "Close Button".
Button& MakeCloseButton(World& world, SceneObject& panel) {
    return MakeIconButton(world, panel, "Close Button", kTopRight, kCloseButtonPlace, kCloseButtonSize,
                          icons::kClose);
}

SceneObject& MakeBackdrop(World& world, SceneObject& parent, std::string name) {
    SceneObject& o = Stretched(world, parent, std::move(name));
    // Its raycastTarget is left alone, unlike that of decorative images, because this fill has to
    // stop touches.
    Fill(o, theme::kBackdrop);
    return o;
}

SceneObject& MakePanel(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                       Vec2 size, const ui::BoxStyle& style) {
    SceneObject& o = Element(world, parent, std::move(name), anchor, position, size);
    Styled(o, style);
    return o;
}

ProgressBar& MakeProgressBar(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                             Vec2 size, Color colour) {
    Image& fill = ui::FillBar(world, parent, std::move(name), anchor, position, size, colour);
    // FillBar returns the inner fill, and the bar object carrying the requested name is its
    // parent; the component belongs there.
    SceneObject& o = *fill.gameObject().parent();
    ProgressBar& bar = o.AddComponent<ProgressBar>();
    bar.bar = &fill;
    return bar;
}

ShopItemAttribute& MakeStatBar(World& world, SceneObject& parent, std::string name, std::string caption,
                               std::string sprite, Vec2 position, Color colour) {
    Image& fill = ui::FillBar(world, parent, std::move(name), kTopLeft, position, {400, 36}, colour);
    SceneObject& o = *fill.gameObject().parent();
    // The pivot moves to the right edge, so the caption ends 16 units left of the bar and covers
    // 192 to 16 left of it.
    Label(world, o, "Caption", kLeft, {-16, 0}, {176, 44}, std::move(caption), kType.small,
          TextAlignment::Right)
        .gameObject()
        .GetComponent<RectTransform>()
        ->pivot = {1, 0.5f};
    // Centred 222 left of the bar, the icon covers 244 to 200, 8 units clear of the caption. The
    // position passed in is the bar's own, so the caller leaves room for both at its left.
    Icon(world, o, "Icon", kLeft, {-222, 0}, {44, 44}, std::move(sprite), colour)
        .gameObject()
        .GetComponent<RectTransform>()
        ->pivot = {0.5f, 0.5f};
    ShopItemAttribute& bar = o.AddComponent<ShopItemAttribute>();
    bar.image = &fill;
    return bar;
}

TextLabel& MakeCoinCounter(World& world, SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                           Vec2 size, float fontSize, bool overScene) {
    // The count ends at the coin, so short and long counts both sit beside it.
    SceneObject& coins = Element(world, parent, std::move(name), anchor, position, size);
    // For a counter 300 by 60 at size 40 the coin is min(48, 50) = 48, and the text gets 300 - 48
    // - 16 = 236. The width has to exceed the coin plus 16, or nothing is left for the count.
    const float side = std::min(size.y * 0.8f, fontSize * 1.25f);
    Icon(world, coins, "Coin Icon", kRight, {0, 0}, {side, side}, icons::kCoin);
    const Vec2 textSize{size.x - side - 16, size.y};
    TextLabel& text = overScene ? SceneLabel(world, coins, "Coins Text", kLeft, {0, 0}, textSize, "0",
                                             fontSize, TextAlignment::Right)
                                : Label(world, coins, "Coins Text", kLeft, {0, 0}, textSize, "0", fontSize,
                                        TextAlignment::Right, theme::kGold);
    // SceneLabel takes no colour, so the outlined count turns gold here; the plain one already is.
    text.color = theme::kGold;
    return text;
}

}  // namespace dh::widgets
