/*
 * Checks the values that fill images, sliders, toggles and rich text labels report, and what their
 * listeners hear. Widget input goes through queued pointer events and a stepped frame. The
 * fixture's screen matches the reference size, so pointer positions equal canvas units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace dh::testing {
namespace {

using Widgets = UiFixture;

TEST_F(Widgets, FillFractionStaysWithinZeroAndOne) {
    Image& bar = *MakeImage(canvasObject, "Bar", {0, 0, 200, 20}).GetComponent<Image>();
    bar.type = ImageType::Filled;
    struct Case {
        float set, read;
    };
    // Out-of-range input is clamped, with infinity reading as 1 and NaN as 0; the comparison is
    // exact.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{-0.05f, 0}, Case{1.5f, 1}, Case{1, 1}, Case{0, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0},
                          Case{std::numeric_limits<float>::infinity(), 1}}) {
        bar.SetFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.read) << c.set;
    }
    bar.SetFillAmount(0.25f);
    bar.fillOrigin = 1;  // fills from the right
    // A quarter of 200 is 50, and filling from the right puts its left edge at 150.
    EXPECT_EQ(bar.FilledRect({0, 0, 200, 20}), (Rect{150, 0, 50, 20}));
}

TEST_F(Widgets, SliderClampsNotifiesOnChangeAndFollowsThePointer) {
    SceneObject& o = MakeImage(canvasObject, "Slider", {100, 0, 400, 50});
    Slider& s = o.AddComponent<Slider>();
    SceneObject& fill = world.CreateObject("Fill", &o);
    s.fillRect = &fill.AddComponent<RectTransform>();
    std::vector<float> heard;
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    s.SetValue(0.4f);
    s.SetValue(0.4f);
    s.SetValue(7);
    s.SetValueWithoutNotify(0.5f);
    // The repeated 0.4 is not a change, 7 is clamped to 1, and the silent set adds nothing, though
    // it still moves the fill's anchor.
    EXPECT_EQ(heard, (std::vector<float>{0.4f, 1.0f}));
    EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.5f);

    heard.clear();
    // The slider spans x 100 to 500, so 200 gives (200 - 100) / 400 = 0.25 and 400 gives 0.75. All
    // three events are handled in one frame, and the release at the same spot notifies nobody.
    input.QueuePointerDown(0, {200, 25});  // a quarter along
    input.QueuePointerMove(0, {400, 25});
    input.QueuePointerUp(0, {400, 25});
    Frame();
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f}));

    s.interactable = false;
    // Just inside the right end, where an interactable slider would go to about 0.9975.
    Tap({500 - 1, 25});
    EXPECT_FLOAT_EQ(s.value(), 0.75f);
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsMark) {
    SceneObject& o = MakeImage(canvasObject, "Toggle", {0, 0, 100, 100});
    Toggle& t = o.AddComponent<Toggle>();
    t.graphic = MakeImage(o, "Check", {0, 0, 10, 10}).GetComponent<Image>();
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The toggle starts on, so the first tap turns it off. The tap lands outside the 10x10 mark,
    // on the toggle's own image.
    Tap({50, 50});
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(t.graphic->enabled());
    Tap({50, 50});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(t.graphic->enabled());
}

TEST(RichText, TagsStayInTheTextAndCanBeStripped) {
    TextLabel label;
    label.SetText("<color=#ffcc00>10</color> <b>coins</b> < 3 <3");
    EXPECT_EQ(label.text, "<color=#ffcc00>10</color> <b>coins</b> < 3 <3");
    // A "<" that opens no tag is kept as text.
    EXPECT_EQ(label.plainText(), "10 coins < 3 <3");
    label.richText = false;
    EXPECT_EQ(label.plainText(), label.text);
}

}  // namespace
}  // namespace dh::testing
