// Every scene with an interface sizes the drag threshold to the screen's density, so on a dense
// phone screen a tap whose finger wobbles a few pixels is still a tap.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "presentation/adaptive_drag_threshold.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kDenseDpi = 400;  // 8 px at 100 dpi makes 32 px here

struct DenseScreen : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 5};

    void Open(const char* scene) {
        Screen::Of(world).SetMetrics({1920, 1080, kDenseDpi});
        RegisterGameScenes(world);
        world.OpenFirstScene(scene);
        world.Step(kFrame);
    }
};

struct EveryScene : DenseScreen, ::testing::WithParamInterface<const char*> {};

TEST_P(EveryScene, SetsTheDragThresholdForTheScreensDensity) {
    Open(GetParam());
    EXPECT_NE(world.FindObjectOfType<AdaptiveDragThreshold>(), nullptr);
    EXPECT_EQ(UiSystem::Of(world).dragThreshold(), 32);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene,
                         ::testing::Values(kSplashSceneName, kMenuSceneName, kGameplaySceneName),
                         [](const auto& test) { return std::string(test.param); });

struct WobbleCase {
    float travel;  // pixels the finger moves between press and release
    bool click;
};
// Test lists show the case by name, not as a dump of its bytes.
void PrintTo(const WobbleCase& c, std::ostream* os) {
    *os << "Travel" << static_cast<int>(c.travel);
}

struct WobblingTap : DenseScreen, ::testing::WithParamInterface<WobbleCase> {};

TEST_P(WobblingTap, OnThePauseButtonPausesUnlessItTravelsPastTheThreshold) {
    Open(kGameplaySceneName);
    const std::string pause(ControlPath("pause"));
    const Vec2 at = ControlCentre(world, pause);
    InputSystem& input = InputSystem::Of(world);
    input.QueuePointerDown(0, at);
    world.Step(kFrame);
    input.QueuePointerMove(0, at + Vec2{GetParam().travel, 0});
    world.Step(kFrame);
    input.QueuePointerUp(0, at);
    world.Step(kFrame);
    EXPECT_EQ(world.time().timeScale(), GetParam().click ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Gameplay, WobblingTap,
                         ::testing::Values(WobbleCase{11, true}, WobbleCase{24, true}, WobbleCase{32, true},
                                           WobbleCase{33, false}),
                         [](const auto& test) {
                             return "Travel" + std::to_string(static_cast<int>(test.param.travel));
                         });

}  // namespace
}  // namespace dh
