#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_driver.h"
#include "ui_fixture.h"

namespace dh::testing {
namespace {

// A 300x300 stick region centred at (250, 250) with a centred handle.
struct JoystickTest : UiFixture {
    SceneObject& stickObject = MakeImage(canvasObject, "Stick", {100, 100, 300, 300});
    Joystick& stick = stickObject.AddComponent<Joystick>();
    RectTransform& handle = MakeHandle();
    const Vec2 centre{250, 250};

    RectTransform& MakeHandle() {
        SceneObject& h = world.CreateObject("Handle", &stickObject);
        auto& rt = h.AddComponent<RectTransform>();
        rt.sizeDelta = {100, 100};
        stick.handle = &rt;
        return rt;
    }
    Vec2 Axes() const { return {Input::GetAxis("Horizontal"), Input::GetAxisRaw("Vertical")}; }
};

void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(JoystickTest, DeflectionIsTheOffsetOverTheRadiusWithinTheUnitCircle) {
    input.QueuePointerDown(1, centre);
    input.QueuePointerMove(1, centre + Vec2{75, 0});
    Frame();
    ExpectVec(stick.deflection(), {0.5f, 0});
    ExpectVec(Axes(), {0.5f, 0});
    ExpectVec(handle.anchoredPosition, {75, 0});

    input.QueuePointerMove(1, centre + Vec2{600, 600});  // far outside the region: still held
    Frame();
    const float d = std::sqrt(0.5f);
    ExpectVec(stick.deflection(), {d, d});
    ExpectVec(Axes(), {d, d});

    input.QueuePointerDown(2, centre);  // a second finger cannot take it over
    input.QueuePointerMove(2, centre + Vec2{-150, 0});
    Frame();
    ExpectVec(stick.deflection(), {d, d});

    input.QueuePointerUp(1, centre + Vec2{600, 600});
    Frame();
    ExpectVec(stick.deflection(), {0, 0});
    ExpectVec(Axes(), {0, 0});
    ExpectVec(handle.anchoredPosition, {0, 0});
    EXPECT_FALSE(stick.held());
}

TEST_F(JoystickTest, FloatingStickCentresOnThePressAndHandleRangeShortensTheTravel) {
    stick.mode = JoystickMode::Floating;
    stick.handleRange = 0.5f;  // full deflection at 75 pixels
    input.QueuePointerDown(1, {150, 150});
    Frame();
    ExpectVec(stick.deflection(), {0, 0});
    input.QueuePointerMove(1, {150, 150 + 37.5f});
    Frame();
    ExpectVec(stick.deflection(), {0, 0.5f});
}

TEST_F(JoystickTest, LetsGoWhenSwitchedOffWhileHeldAndIgnoresTouchesWithoutRaycaster) {
    HoldJoystick(world, "Canvas/Stick", {-1, 0});
    Frame();
    ExpectVec(Axes(), {-1, 0});
    stickObject.SetActive(false);
    ReleaseControl(world, "Canvas/Stick", 1);
    Frame();
    ExpectVec(Axes(), {0, 0});

    stickObject.SetActive(true);
    canvasObject.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    HoldJoystick(world, "Canvas/Stick", {1, 0});
    Frame();
    ExpectVec(Axes(), {0, 0});
}

TEST_F(JoystickTest, ScriptedDeflectionHoldsChangesAndLetsGo) {
    SetJoystickDeflection(world, {1, 0});
    Frame();
    ExpectVec(Axes(), {1, 0});
    SetJoystickDeflection(world, {0, -0.5f});
    Frame();
    ExpectVec(Axes(), {0, -0.5f});
    EXPECT_TRUE(stick.held());
    SetJoystickDeflection(world, {0, 0});
    Frame();
    ExpectVec(Axes(), {0, 0});
    EXPECT_FALSE(stick.held());
}

TEST_F(JoystickTest, DragHelperMovesOverSeveralFrames) {
    std::vector<float> seen;
    struct Reader : Component {
        std::vector<float>* out;
        void Update() override { out->push_back(Input::GetAxisRaw("Vertical")); }
    };
    world.CreateObject("Reader").AddComponent<Reader>().out = &seen;
    DragControl(world, "Canvas/Stick", {0, 150}, 3, 1.0f / 60);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], 1.0f / 3, 1e-5f);
    EXPECT_NEAR(seen[3], 1.0f, 1e-5f);
}

}  // namespace
}  // namespace dh::testing
