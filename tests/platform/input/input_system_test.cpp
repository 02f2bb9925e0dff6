/*
 * Feeds keys, taps, pause notices and a quit into a world's input queue and checks what comes out,
 * partly on the input state and partly through the static Input calls, which look up the current
 * world. Queued events take effect only inside Frame(), so a test queues first, then steps, then
 * checks. The last test maps keys to names and back and needs no world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "input_fixture.h"
#include "platform/input/input.h"

namespace dh::testing {
namespace {

using Keys = InputFixture;

TEST_F(Keys, PressCountsForOneFrameAndHoldLastsUntilRelease) {
    input.QueueKeyDown(Key::Escape);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "queued input waits for the next frame";
    Frame();
    EXPECT_TRUE(input.state().GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.state().GetKey(Key::Escape));
    Frame();
    EXPECT_FALSE(input.state().GetKeyDown(Key::Escape));
    EXPECT_TRUE(input.state().GetKey(Key::Escape));
    input.QueueKeyDown(Key::Escape);  // key repeat from the platform is not a new press
    Frame();
    EXPECT_FALSE(input.state().GetKeyDown(Key::Escape));
    input.QueueKeyUp(Key::Escape);
    Frame();
    EXPECT_TRUE(input.state().GetKeyUp(Key::Escape));
    EXPECT_FALSE(input.state().GetKey(Key::Escape));
    Frame();
    EXPECT_FALSE(input.state().GetKeyUp(Key::Escape));
}

TEST_F(Keys, TapWithinOneFrameIsSeenOnceByComponents) {
    struct Watcher : Component {
        std::vector<bool> downs;
        void Update() override { downs.push_back(Input::GetKeyDown(Key::Z)); }
    };
    auto& w = world.CreateObject("W").AddComponent<Watcher>();
    // A tap is press and release in the same frame; the press must still show for one whole frame,
    // although the key no longer counts as held afterwards.
    input.QueueKeyTap(Key::Z);
    Frame();
    Frame();
    EXPECT_EQ(w.downs, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Input::GetKey(Key::Z));
}

TEST_F(Keys, AxesCombineKeyboardAndStickWithinUnitRange) {
    // Unlike queued keys, this goes straight into the state: it reads 0.5 before a frame has run
    // and stays set across frames.
    input.state().SetVirtualAxis(Axis::Horizontal, 0.5f);
    {
        World other{{log, prefs}, 2};  // current while it lives, and it has no input
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "Input:: reads the current world only";
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f) << "back on this world once the other has gone";
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.5f);
    input.QueueKeyDown(Key::D);
    input.QueueKeyDown(Key::S);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "0.5 + 1 is clamped";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    input.QueueKeyDown(Key::A);  // both directions cancel out
    Frame();
    // D gives +1 and A gives -1, so the keyboard part is 0; the 0.5 of the virtual axis is not in
    // this value.
    EXPECT_FLOAT_EQ(input.state().keyboardAxis(Axis::Horizontal), 0.0f);
    EXPECT_THROW(Input::GetAxis("Mouse X"), std::invalid_argument);
}

TEST_F(Keys, PauseNoticeAndQuitArriveInTheInputStep) {
    struct Listener : Component {
        std::vector<bool> notices;
        void OnApplicationPause(bool paused) override { notices.push_back(paused); }
    };
    auto& l = world.CreateObject("L").AddComponent<Listener>();
    input.QueueApplicationPause(true);
    // Both notices wait for the same frame and must arrive separately and in order, not be merged
    // into the final state.
    input.QueueApplicationPause(false);
    EXPECT_TRUE(l.notices.empty());
    input.QueueQuit();
    Frame();
    EXPECT_EQ(l.notices, (std::vector<bool>{true, false}));
    EXPECT_TRUE(world.quitRequested());
}

TEST(KeyNames, RoundTrip) {
    for (size_t i = 0; i < kKeyCount; ++i) {
        auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Names must match in case too, and an unknown one gives an empty optional, not an exception.
    EXPECT_EQ(KeyFromName("escape"), std::nullopt);
}

}  // namespace
}  // namespace dh::testing
