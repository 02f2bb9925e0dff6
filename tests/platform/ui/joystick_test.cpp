/*
 * Drives on-screen sticks with queued touches and scripted helpers, then reads the result in three
 * places: the stick's deflection, the input axes the game polls, and the position of the drawn
 * handle. The first fixture has a plain stick whose region is also its radius. The second has a
 * floating stick whose drawn base travels to the thumb inside a larger capture area. A touch shows
 * up only after a frame has run, and a finger keeps the stick until it lifts or the stick is
 * switched off.
 */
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
    // Declaration order matters: the stick is added to this object, and MakeHandle then uses both,
    // so neither may move below handle.
    SceneObject& stickObject = MakeImage(canvasObject, "Stick", {100, 100, 300, 300});
    Joystick& stick = stickObject.AddComponent<Joystick>();
    RectTransform& handle = MakeHandle();
    const Vec2 centre{250, 250};

    RectTransform& MakeHandle() {
        SceneObject& h = world.CreateObject("Handle", &stickObject);
        auto& rt = h.AddComponent<RectTransform>();
        rt.sizeDelta = {100, 100};
        // Without this link the stick has no handle to move; the reference returned is the one the
        // tests measure.
        stick.handle = &rt;
        return rt;
    }
    // Reads one axis through GetAxis and the other through GetAxisRaw, so both calls are covered
    // at once.
    Vec2 Axes() const { return {Input::GetAxis("Horizontal"), Input::GetAxisRaw("Vertical")}; }
};

// Allows for rounding, since lengths and ratios seldom come out exact.
void ExpectVec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(JoystickTest, DeflectionIsTheOffsetOverTheRadiusWithinTheUnitCircle) {
    input.QueuePointerDown(1, centre);
    // The radius is half the 300 pixel region, so 75 / 150 gives 0.5.
    input.QueuePointerMove(1, centre + Vec2{75, 0});
    Frame();
    ExpectVec(stick.deflection(), {0.5f, 0});
    ExpectVec(Axes(), {0.5f, 0});
    ExpectVec(handle.anchoredPosition, {75, 0});

    input.QueuePointerMove(1, centre + Vec2{600, 600});  // far outside the region: still held
    Frame();
    // The offset is cut to length 1 with its direction kept, so a diagonal gives about 0.707 on
    // each axis and not 1 on both.
    const float d = std::sqrt(0.5f);
    ExpectVec(stick.deflection(), {d, d});
    ExpectVec(Axes(), {d, d});

    input.QueuePointerDown(2, centre);  // a second finger cannot take it over
    // Were this finger obeyed, the deflection would turn to (-1, 0).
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
    // A fixed stick would already be deflected by a press this far from its centre; a floating one
    // takes the press as its zero.
    input.QueuePointerDown(1, {150, 150});
    Frame();
    ExpectVec(stick.deflection(), {0, 0});
    // 37.5 of the 75 pixels of travel is half deflection.
    input.QueuePointerMove(1, {150, 150 + 37.5f});
    Frame();
    ExpectVec(stick.deflection(), {0, 0.5f});
}

TEST_F(JoystickTest, LetsGoWhenSwitchedOffWhileHeldAndIgnoresTouchesWithoutRaycaster) {
    HoldJoystick(world, "Canvas/Stick", {-1, 0});
    Frame();
    ExpectVec(Axes(), {-1, 0});
    // Switched off in mid-hold, so the axes must return to zero; otherwise the game would go on
    // reading the last direction.
    stickObject.SetActive(false);
    ReleaseControl(world, "Canvas/Stick", 1);
    Frame();
    ExpectVec(Axes(), {0, 0});

    stickObject.SetActive(true);
    canvasObject.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // The scripted hold goes through the same touch search as a finger, so with the raycaster off
    // it finds nothing to press.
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
    // Zero means letting go, not holding the stick at its centre, as held() shows.
    SetJoystickDeflection(world, {0, 0});
    Frame();
    ExpectVec(Axes(), {0, 0});
    EXPECT_FALSE(stick.held());
}

TEST_F(JoystickTest, DragHelperMovesOverSeveralFrames) {
    std::vector<float> seen;
    struct Reader : Component {
        std::vector<float>* out;
        // Records what game code sees in each frame, which also fixes that input is applied before
        // Update.
        void Update() override { out->push_back(Input::GetAxisRaw("Vertical")); }
    };
    world.CreateObject("Reader").AddComponent<Reader>().out = &seen;
    DragControl(world, "Canvas/Stick", {0, 150}, 3, 1.0f / 60);
    // Three moves give four readings: the press at 0, then 1/3, 2/3 and 1, as 150 pixels is the
    // whole radius.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], 1.0f / 3, 1e-5f);
    EXPECT_NEAR(seen[3], 1.0f, 1e-5f);
}

// A floating stick as a phone game lays it out: a large capture area (800 x 600 at the bottom-left)
// with the drawn base (200 x 200, resting at (100, 100)) and its 80 x 80 knob inside, and a button
// elsewhere on the screen.
struct FloatingStickTest : UiFixture {
    // Each member below builds on earlier ones: the stick and base need the area, the knob needs
    // the base. Keep this order.
    SceneObject& area = MakeImage(canvasObject, "Area", {0, 0, 800, 600});
    Joystick& stick = area.AddComponent<Joystick>();
    SceneObject& base = MakeImage(area, "Base", {100, 100, 200, 200});
    SceneObject& knob = MakeKnob();
    Button& button = MakeButton(canvasObject, "Button", {1200, 100, 200, 200});
    const Vec2 resting{200, 200};

    // Runs after the members are built, so the parts can be wired together here.
    FloatingStickTest() {
        stick.mode = JoystickMode::Floating;
        stick.deadZone = 0.1f;
        stick.background = base.GetComponent<RectTransform>();
        stick.handle = knob.GetComponent<RectTransform>();
        // The drawn parts take no touches themselves; the area behind them does.
        base.GetComponent<Image>()->raycastTarget = false;
        knob.GetComponent<Image>()->raycastTarget = false;
    }
    SceneObject& MakeKnob() {  // centred in the base, where a zero deflection puts it
        SceneObject& o = world.CreateObject("Knob", &base);
        o.AddComponent<RectTransform>().sizeDelta = {80, 80};
        o.AddComponent<Image>();
        return o;
    }
    Vec2 BaseCentre() const { return base.GetComponent<RectTransform>()->ScreenRect().center(); }
    Vec2 KnobOffset() const {
        // Measured from the base's current centre, so the base's own movement cancels out.
        return knob.GetComponent<RectTransform>()->ScreenRect().center() - BaseCentre();
    }
};

TEST_F(FloatingStickTest, BaseComesUnderTheThumbAnywhereInTheAreaAndRestsAgainOnRelease) {
    // Includes points near the corners: at (30, 570) the 200 pixel base hangs over the edge of the
    // area, and it must not be pushed back inside.
    for (const Vec2 press : {Vec2{400, 300}, Vec2{30, 570}, Vec2{790, 10}, resting}) {
        SCOPED_TRACE(::testing::Message() << press.x << ", " << press.y);
        input.QueuePointerDown(1, press);
        input.QueuePointerMove(1, press + Vec2{0, 50});  // half the travel (the base's radius)
        Frame();
        ExpectVec(BaseCentre(), press);
        ExpectVec(stick.deflection(), {0, 0.5f});
        ExpectVec(KnobOffset(), {0, 50});

        input.QueuePointerUp(1, press + Vec2{0, 50});
        Frame();
        EXPECT_FALSE(stick.held());
        ExpectVec(BaseCentre(), resting);
        ExpectVec(stick.deflection(), {0, 0});
        ExpectVec(KnobOffset(), {0, 0});
    }
    // The area ends at x = 800, so this press belongs to nobody.
    input.QueuePointerDown(1, {900, 300});  // beside the area
    Frame();
    EXPECT_FALSE(stick.held());
    ExpectVec(BaseCentre(), resting);
}

TEST_F(FloatingStickTest, DeadZoneStillsATremblingThumbAndTheKnobStaysInsideTheBase) {
    const Vec2 press{400, 300};
    struct Case {
        Vec2 offset;
        Vec2 deflection;
        Vec2 knob;
    };
    // The base radius is 100, so (-6, 7), about 9.2 long, is under the 0.1 dead zone. Beyond it
    // values are not rescaled: 30 pixels give 0.3. The knob may travel 100 - 40 = 60, so (60, 80),
    // already full deflection, draws it at 60 * (0.6, 0.8) = (36, 48).
    for (const Case& c : {
             Case{{8, 0}, {0, 0}, {0, 0}},  // within a tenth of the travel
             Case{{-6, 7}, {0, 0}, {0, 0}}, Case{{0, -30}, {0, -0.3f}, {0, -30}},
             Case{{60, 80}, {0.6f, 0.8f}, {36, 48}},  // knob at the rim less its own radius, 60
             Case{{900, 0}, {1, 0}, {60, 0}},         // far past the base: full, knob still inside
         }) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y);
        input.QueuePointerDown(1, press);
        input.QueuePointerMove(1, press + c.offset);
        Frame();
        ExpectVec(stick.deflection(), c.deflection);
        ExpectVec(KnobOffset(), c.knob);
        input.QueuePointerUp(1, press + c.offset);
        Frame();
    }
}

TEST_F(FloatingStickTest, ASecondFingerNeverTakesTheStickAndButtonsWorkWhileItIsHeld) {
    input.QueuePointerDown(1, {300, 300});
    input.QueuePointerMove(1, {400, 300});
    Frame();
    input.QueuePointerDown(2, {600, 500});  // a second thumb in the capture area
    input.QueuePointerMove(2, {600, 400});
    // Uses a third pointer id, so neither thumb's touch is disturbed.
    Tap({1300, 200}, 3);  // and a finger on the button
    ExpectVec(stick.deflection(), {1, 0});
    ExpectVec(BaseCentre(), {300, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});

    // Lifting the second thumb must not release the stick, which belongs to pointer 1.
    input.QueuePointerUp(2, {600, 400});
    // Still measured from the first press at (300, 300): 50 pixels down of 100 gives -0.5.
    input.QueuePointerMove(1, {300, 250});
    Frame();
    EXPECT_TRUE(stick.held());
    ExpectVec(stick.deflection(), {0, -0.5f});
    input.QueuePointerUp(1, {300, 250});
    Frame();
    EXPECT_FALSE(stick.held());
}

}  // namespace
}  // namespace dh::testing
