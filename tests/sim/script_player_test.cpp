/*
 * Drives the real battle scene with parsed scripts and checks what the game makes of them. Each
 * test turns JSON into a player, and Run hands over the entries that are due before stepping the
 * world by 0.05 s. Results are read from the game's time scale and input axis, not from the
 * player.
 */
#include <gtest/gtest.h>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "scenes/game_scenes.h"
#include "sim/script.h"
#include "sim/script_player.h"

namespace dh::sim {
namespace {

// The real battle scene, driven by scripted actions frame by frame.
struct ScriptedBattle : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    // Built from the log, prefs and assets above, so it must stay declared after them; it is then
    // also destroyed first.
    World world{{log, prefs, &assets}, 1};

    void SetUp() override {
        RegisterGameScenes(world);
        world.OpenFirstScene("Gameplay");
    }
    void Run(ScriptPlayer& player, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Unscaled time keeps moving during a pause. On scaled time, the resume entry below
            // would never come due.
            player.ApplyDue(world, world.time().unscaledTime());
            world.Step(0.05f);
        }
    }
    float Horizontal() { return InputSystem::Of(world).state().GetAxis("Horizontal"); }
};

TEST_F(ScriptedBattle, ShortNamesAndPathsReachTheRealControls) {
    ScriptPlayer player(ParseScript(R"([
        {"t": 0.1, "action": "tap", "target": "pause"},
        {"t": 0.3, "action": "tap", "target": "Battle Canvas/Pause Panel/Resume Button"}])",
                                    "s.json"),
                        "s.json");
    // These frames start at 0 to 0.15 s, so only the pause at 0.1 is due; the next four reach 0.35
    // and cover the resume at 0.3.
    Run(player, 4);
    EXPECT_EQ(world.time().timeScale(), 0.0f);
    Run(player, 4);
    EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(ScriptedBattle, JoystickActionAndDragDeflectTheStick) {
    ScriptPlayer player(ParseScript(R"([
        {"t": 0.1, "action": "joystick", "x": 1, "y": 0},
        {"t": 0.5, "action": "joystick", "x": 0, "y": 0},
        {"t": 0.8, "action": "drag", "target": "joystick", "x": 400, "y": 0, "seconds": 0.2}])",
                                    "s.json"),
                        "s.json");
    Run(player, 4);
    EXPECT_GT(Horizontal(), 0.9f);
    Run(player, 8);
    EXPECT_EQ(Horizontal(), 0.0f);
    // Frames starting at 0.60 to 0.95 s end inside the drag, which runs from 0.8 to 1.0.
    Run(player, 8);
    EXPECT_GT(Horizontal(), 0.9f);  // dragged past the stick's range and still held
}

TEST_F(ScriptedBattle, AMissingControlFailsWithItsName) {
    ScriptPlayer player(
        ParseScript("[\n{\"t\": 0, \"action\": \"tap\", \"target\": \"Battle Canvas/Nope\"}]", "s.json"),
        "s.json");
    try {
        Run(player, 1);
        FAIL() << "tapped nothing";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("s.json: line 2: no control \"Battle Canvas/Nope\"", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace dh::sim
