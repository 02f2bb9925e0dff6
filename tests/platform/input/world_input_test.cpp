// Input belongs to a world: what one world's platform queued never reaches another world's
// components, however the worlds are stepped.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {
namespace {

struct KeyWatcher : Component {
    std::vector<bool> held;
    void Update() override { held.push_back(Input::GetKey(Key::Space)); }
};

struct OwnWorld {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    KeyWatcher& watcher = world.CreateObject("Watcher").AddComponent<KeyWatcher>();
};

TEST(WorldInput, EachWorldReadsItsOwnKeysWhenSteppedInTurns) {
    OwnWorld withKeys, plain, withoutKey;
    InputSystem::Of(withKeys.world).QueueKeyDown(Key::Space);
    InputSystem::Of(withoutKey.world);  // has input, but nothing pressed
    // `plain` has no input system at all: it must not read another world's.
    for (int i = 0; i < 2; ++i)
        for (OwnWorld* w : {&withKeys, &plain, &withoutKey}) w->world.Step(1.0f / 60.0f);
    EXPECT_EQ(withKeys.watcher.held, (std::vector<bool>{true, true}));
    EXPECT_EQ(plain.watcher.held, (std::vector<bool>{false, false}));
    EXPECT_EQ(withoutKey.watcher.held, (std::vector<bool>{false, false}));
    EXPECT_EQ(InputSystem::Current(), &InputSystem::Of(withoutKey.world)) << "the world stepped last";
}

// Presses Space on the frames where `pattern` says so and records what a component saw.
std::vector<bool> PlayPattern(const std::vector<bool>& pattern) {
    OwnWorld game;
    InputSystem& input = InputSystem::Of(game.world);
    for (bool down : pattern) {
        if (down)
            input.QueueKeyDown(Key::Space);
        else
            input.QueueKeyUp(Key::Space);
        game.world.Step(1.0f / 60.0f);
    }
    return game.watcher.held;
}

TEST(WorldInput, WorldsOnTwoThreadsReadTheirOwnKeys) {
    std::vector<bool> pattern1, pattern2;
    for (int i = 0; i < 3000; ++i) {
        pattern1.push_back(i % 3 == 0);
        pattern2.push_back(i % 7 < 3);
    }
    std::vector<bool> seen1, seen2;
    std::thread t1([&] { seen1 = PlayPattern(pattern1); });
    std::thread t2([&] { seen2 = PlayPattern(pattern2); });
    t1.join();
    t2.join();
    EXPECT_EQ(seen1, pattern1);
    EXPECT_EQ(seen2, pattern2);
}

}  // namespace
}  // namespace dh::testing
