/*
 * Checks where canvas elements land on screen once canvas scale, anchors, pivots, insets and
 * parent scale have been applied. The placement tests change a setting and read the rectangle back
 * without stepping a frame, so a read has to reflect the values set just before it. The hit tests
 * then check that pointer positions are matched against those same scaled rectangles, and that a
 * world-space canvas takes no part in them.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace dh::testing {
namespace {

using Layout = UiFixture;

// Allows a thousandth of a unit per component, because scales such as 1.41421356 leave rounding
// error.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A 200x100 control hanging from the bottom-right corner, 50 units in from both edges.
RectTransform& CornerControl(UiFixture& f) {
    SceneObject& o = f.MakeImage(f.canvasObject, "Corner", {0, 0, 200, 100});
    auto& rt = *o.GetComponent<RectTransform>();
    rt.SetAnchors({1, 0}, {1, 0});
    rt.pivot = {1, 0};
    rt.anchoredPosition = {-50, 50};
    return rt;
}

TEST_F(Layout, CornerAnchorsFollowTheScaledScreen) {
    RectTransform& rt = CornerControl(*this);
    struct Case {
        Vec2 screen;
        float match;
        float scale;
        Rect expected;
        CanvasMatchMode mode = CanvasMatchMode::WidthOrHeight;
    };
    constexpr auto kShortSide = CanvasMatchMode::ShortSide;
    // Match 1 scales by the height ratio and match 0 by the width ratio: 2400x1080 gives 1080/1080
    // = 1 or 2400/1920 = 1.25. At 0.5 the ratios 2 and 1 of 3840x1080 give their geometric mean,
    // 1.41421356, not 1.5.
    for (const Case& c : {
             // The right edge is 1920 - 50 = 1870, so the 200 wide control starts at 1670.
             Case{{1920, 1080}, 1, 1, {1670, 50, 200, 100}},
             Case{{960, 540}, 1, 0.5f, {835, 25, 100, 50}},
             Case{{2400, 1080}, 1, 1, {2150, 50, 200, 100}},            // wider phone: more room at the side
             Case{{2400, 1080}, 0, 1.25f, {2087.5f, 62.5f, 250, 125}},  // matching width instead
             Case{{3840, 1080},
                  0.5f,
                  1.41421356f,
                  {3840 - 250 * 1.41421356f, 50 * 1.41421356f, 200 * 1.41421356f, 100 * 1.41421356f}},
             // By the short side: the same size in the hand held either way up.
             Case{{1080, 540}, 0, 0.5f, {955, 25, 100, 50}, kShortSide},
             Case{{540, 960}, 0, 0.5f, {415, 25, 100, 50}, kShortSide},
             Case{{1080, 2340}, 1, 1, {830, 50, 200, 100}, kShortSide},
         }) {
        // One canvas serves every row, so each row sets all three inputs and inherits nothing from
        // the row before.
        ui.SetScreenSize(c.screen);
        canvas.matchWidthOrHeight = c.match;
        canvas.matchMode = c.mode;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        ExpectRect(rt.ScreenRect(), c.expected);
    }
}

TEST_F(Layout, StretchedParentsInsetsAndScaleReachTheChildren) {
    ui.SetScreenSize({960, 540});
    SceneObject& panel = world.CreateObject("Panel", &canvasObject);
    auto& prt = panel.AddComponent<RectTransform>();
    prt.SetAnchors({0, 0}, {1, 1});
    prt.sizeDelta = {-200, -100};  // 100 in from the sides, 50 from top and bottom
    SceneObject& child = world.CreateObject("Child", &panel);
    auto& crt = child.AddComponent<RectTransform>();
    crt.sizeDelta = {100, 100};  // centred by default

    ExpectRect(prt.ScreenRect(), {50, 25, 860, 490});
    // The local rectangle is in canvas units measured from the pivot: 1920 - 200 = 1720 wide, so
    // it starts at -860, while the screen rectangle is half that size.
    ExpectRect(prt.rect(), {-860, -490, 1720, 980});
    ExpectRect(crt.ScreenRect(), {455, 245, 50, 50});

    panel.transform().SetLocalScale({0.5f, 0.5f, 1});  // about the panel's pivot, the centre
    ExpectRect(prt.ScreenRect(), {265, 147.5f, 430, 245});
    // Both scales apply: 100 * 0.5 * 0.5 = 25, still centred on (480, 270).
    ExpectRect(crt.ScreenRect(), {467.5f, 257.5f, 25, 25});
}

TEST_F(Layout, HitTestingUsesTheScaledRectangles) {
    ui.SetScreenSize({960, 540});
    CornerControl(*this).gameObject().AddComponent<Button>().onClick.AddListener(
        [this] { clicks.push_back("hit"); });
    // At scale 0.5 the control spans x 835 to 935 and y 25 to 75, so the two taps straddle its
    // left edge.
    Tap({834, 40});  // just left of the control on this screen
    EXPECT_TRUE(clicks.empty());
    Tap({836, 40});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Layout, WorldCanvasIsLaidOutInItsPlaneAndNeverTouched) {
    SceneObject& bar = world.CreateObject("Health Bar");
    auto& c = bar.AddComponent<Canvas>();
    c.renderMode = CanvasRenderMode::WorldSpace;
    bar.AddComponent<GraphicRaycaster>();
    bar.AddComponent<RectTransform>().sizeDelta = {200, 50};
    SceneObject& fill = world.CreateObject("Fill", &bar);
    fill.AddComponent<RectTransform>().Stretch();
    fill.AddComponent<Image>();
    fill.AddComponent<Button>();
    ExpectRect(fill.GetComponent<RectTransform>()->ScreenRect(), {-100, -25, 200, 50});
    // Both points lie inside the fill's rectangle, so a miss shows that the canvas is skipped
    // despite its raycaster and button.
    EXPECT_EQ(ui.HitTest({0, 0}).graphic, nullptr);
    EXPECT_EQ(ui.HitTest({50, 10}).graphic, nullptr);
}

}  // namespace
}  // namespace dh::testing
