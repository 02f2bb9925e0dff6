/*
 * Drives controls by their scene path and checks that the resulting input behaves like a finger's:
 * it reaches the button's listener, leaves a trace record, and is stopped by a disabled button or
 * raycaster. A path or control that does not fit must throw and leave no input queued.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ui/ui_driver.h"
#include "ui_fixture.h"

namespace dh::testing {
namespace {

using Driver = UiFixture;

TEST_F(Driver, TapsGoThroughTheRealPointerPath) {
    std::vector<Trace::Record> trace;
    world.trace().SetSink([&](const Trace::Record& r) { trace.push_back(r); });
    Button& pause = MakeButton(canvasObject, "Pause Button", {1700, 900, 200, 160});
    TapControl(world, "Canvas/Pause Button");
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Pause Button"}));
    // Asserted rather than expected, because the next lines index the first record.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0]["type"], "ui-click");
    EXPECT_EQ(trace[0]["object"], "Canvas/Pause Button");

    pause.interactable = false;
    TapControl(world, "Canvas/Pause Button");
    Frame();
    canvasObject.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    pause.interactable = true;
    // The button is interactable again here, so only the disabled raycaster can keep the count at
    // one.
    PressControl(world, "Canvas/Pause Button");
    Frame();
    ReleaseControl(world, "Canvas/Pause Button");
    Frame();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Driver, UnknownControlsAreNamedInTheError) {
    try {
        TapControl(world, "Canvas/Missing Button");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Canvas/Missing Button"), std::string::npos) << e.what();
    }
    MakeButton(canvasObject, "Play", {0, 0, 10, 10});
    // The path resolves, but the object is a button without a joystick.
    EXPECT_THROW(HoldJoystick(world, "Canvas/Play", {1, 0}), std::invalid_argument);
    EXPECT_EQ(input.queuedCount(), 0u);
}

}  // namespace
}  // namespace dh::testing
