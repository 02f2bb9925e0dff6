// The movement tutorial of the battle scene, on the real tutorial overlay.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/asset_library.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "player/input_manager.h"
#include "presentation/tutorial_manager.h"
#include "scenes/battle/tutorial_builder.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An on-screen joystick, bottom left, as the battle screen has.
void BuildStick(World& w) {
    // Lives until the function returns, so the canvas, stick and handle are all created within one
    // batch.
    World::CreationBatch batch(w);
    SceneObject& canvas = w.CreateObject("Joystick Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    SceneObject& stick = w.CreateObject("Joystick", &canvas);
    RectTransform& rect = stick.AddComponent<RectTransform>();
    // Anchors and pivot at the lower left corner make the position count from there: the stick
    // covers 120 to 480 across and 100 to 460 up, in canvas units.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.pivot = {0, 0};
    rect.anchoredPosition = {120, 100};
    rect.sizeDelta = {360, 360};
    stick.AddComponent<Image>();
    Joystick& joystick = stick.AddComponent<Joystick>();
    // The stick's own rectangle serves as the background, and the handle is its child.
    joystick.background = &rect;
    SceneObject& handle = w.CreateObject("Handle", &stick);
    joystick.handle = &handle.AddComponent<RectTransform>();
}

// A battle reduced to the input manager and the tutorial, reloaded to play it again.
struct Tutorial : ::testing::Test {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    // Declared last, so it is destroyed before the log, the preferences and the assets it was
    // built with.
    World world{{log, prefs, &assets}, 4};

    // Anything a test wants stored must be in the preferences before this call, because the first
    // step already decides whether the overlay shows.
    void OpenBattle() {
        world.RegisterScene("Gameplay", [](World& w) {
            w.CreateObject("Input Manager").AddComponent<InputManager>();
            BuildStick(w);
            BuildTutorial(w);
        });
        world.OpenFirstScene("Gameplay");
        world.Step(kFrame);
    }
    // Builds the same scene again through the registered function. The preferences belong to the
    // fixture and survive the reload, which is how the second battle knows of the first.
    void Reload() {
        world.LoadScene("Gameplay");
        world.Step(kFrame);
        world.Step(kFrame);
    }
    // Looked up on every call, since a reload replaces the manager and a kept reference would
    // point to the old one.
    TutorialManager& tutorial() { return *world.FindObjectOfType<TutorialManager>(); }
    bool Shown() { return tutorial().tutorial->activeSelf(); }
};

TEST_F(Tutorial, IsShownOnTheFirstBattleOnly) {
    OpenBattle();
    EXPECT_TRUE(Shown());
    // Showing the overlay also stores the mark that hides it next time.
    EXPECT_EQ(prefs.GetInt("CheckFirstTime"), 1);
    Reload();
    EXPECT_FALSE(Shown());
}

TEST_F(Tutorial, StaysHiddenWhenAlreadySeen) {
    prefs.SetInt("CheckFirstTime", 0);  // only its presence counts
    OpenBattle();
    EXPECT_FALSE(Shown());
}

struct Deflection : Tutorial, ::testing::WithParamInterface<Vec2> {};

TEST_P(Deflection, ClosesTheOverlayAtOnceHoweverSmall) {
    OpenBattle();
    ASSERT_TRUE(Shown());
    // A frame without any deflection comes first, so that the closing below can only be due to the
    // stick.
    world.Step(kFrame);
    EXPECT_TRUE(Shown()) << "no movement yet";
    SetJoystickDeflection(world, GetParam());
    world.Step(kFrame);
    EXPECT_FALSE(Shown());
}

// Names are picked by position, so this list must keep the length and order of the values below.
std::string DeflectionName(const ::testing::TestParamInfo<Vec2>& row) {
    static const char* const kNames[] = {"SlightlyRight", "SlightlyBack", "FullDiagonal"};
    return kNames[row.index];
}

// A deflection of 0.05 along one axis, in either direction, is enough; there is no dead zone that
// swallows it.
INSTANTIATE_TEST_SUITE_P(Tutorial, Deflection, ::testing::Values(Vec2{0.05f, 0}, Vec2{0, -0.05f}, Vec2{1, 1}),
                         DeflectionName);

// The start button leads to the first gesture: time drops to a tenth, and every demo fighter is
// sent towards the enemy with the same index.
TEST_F(Tutorial, FirstMoveSlowsTheGameAndSendsTheDemoFightersToTheirTargets) {
    OpenBattle();
    TapControl(world, "Tutorial Canvas/Tutorial/Start Panel/Start Button");
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
    EXPECT_TRUE(tutorial().firstGesture->activeSelf());
    // Stops the test if the lists differ in length, since the loop uses one index for both.
    ASSERT_EQ(tutorial().players.size(), tutorial().Enemies.size());
    for (size_t i = 0; i < tutorial().players.size(); ++i) {
        const NavMeshAgent& agent = *tutorial().players[i]->GetComponent<NavMeshAgent>();
        EXPECT_TRUE(agent.enabled());
        EXPECT_EQ(agent.destination(), tutorial().Enemies[i]->transform().position()) << "fighter " << i;
    }
    // Closing does not give the time back: that is for the battle's own controls.
    SetJoystickDeflection(world, {0.5f, 0});
    world.Step(kFrame);
    EXPECT_FALSE(Shown());
    // Still a tenth after the overlay has closed, so whoever relies on normal speed afterwards
    // must restore it.
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
}

}  // namespace
}  // namespace dh
