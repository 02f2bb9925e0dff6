// The battle screen as built: every short control name reaches its control, and the pieces other
// components take from the screen are wired.

#include <gtest/gtest.h>

#include <string>

#include "hud_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_trigger.h"
#include "presentation/progress_bar.h"

namespace dh::testing {
namespace {

using BattleControls = HudFixture;

TEST_F(BattleControls, EveryShortNameNamesAControlOfTheBattleScreen) {
    OpenBattle();
    // The kind decides which component the control must carry: a Button for a click, a
    // PointerTrigger for one that is held down, a Joystick for the stick.
    enum Kind { kButton, kHold, kStick };
    struct Case {
        const char* name;
        Kind kind;
    };
    for (const Case& c : {Case{"pause", kButton}, Case{"resume", kButton}, Case{"retry", kButton},
                          Case{"main-menu", kButton}, Case{"next-level", kButton}, Case{"attack", kButton},
                          Case{"kick", kButton}, Case{"defence", kHold}, Case{"joystick", kStick}}) {
        const SceneObject* o = world.FindObject(ControlPath(c.name));
        // Stops at the first name without an object, since the component lookup below needs one.
        ASSERT_NE(o, nullptr) << c.name;
        const bool right = c.kind == kButton ? o->GetComponent<Button>() != nullptr
                           : c.kind == kHold ? o->GetComponent<PointerTrigger>() != nullptr
                                             : o->GetComponent<Joystick>() != nullptr;
        EXPECT_TRUE(right) << c.name << " at " << ControlPath(c.name);
    }
    // An unknown or empty name gives an empty path rather than an error; the fixture's Tap relies
    // on this to reject a misspelt control.
    EXPECT_EQ(ControlPath("no such control"), "");
    EXPECT_EQ(ControlPath(""), "");
}

TEST_F(BattleControls, ThePlayerFindsItsButtonsAndBarsOnTheScreen) {
    OpenBattle();
    EXPECT_EQ(ui().attackButton.Get(), world.FindObject(ControlPath("attack"))->GetComponent<Button>());
    EXPECT_EQ(ui().kickButton.Get(), world.FindObject(ControlPath("kick"))->GetComponent<Button>());
    for (ProgressBar* bar : {ui().healthBar.Get(), ui().staminaBar.Get()}) {
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->bar.Get(), nullptr);
        // No frame runs between this call and the check, so the bar must take its fill at once: 25
        // of 100 gives 0.25.
        bar->UpdateBar(25, 100);
        EXPECT_FLOAT_EQ(bar->bar->fillAmount(), 0.25f);
    }
}

// The game state holds the raycaster of the stick's canvas, so that canvas must be separate from
// the one on the battle screen's object; with a shared canvas, the same raycaster would also serve
// the other controls.
TEST_F(BattleControls, TheJoystickHasACanvasOfItsOwnWhoseRaycasterTheGameStateHolds) {
    OpenBattle();
    const SceneObject* stick = world.FindObject(ControlPath("joystick"));
    ASSERT_NE(stick, nullptr);
    const Canvas* canvas = stick->GetComponentInParent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // A root canvas has no other canvas above it, so the stick's canvas is not nested in the
    // battle screen's.
    EXPECT_TRUE(canvas->isRootCanvas());
    EXPECT_EQ(GameStateManager::Instance()->joystickRaycaster.Get(), canvas->raycaster());
    EXPECT_NE(canvas, ui().gameObject().GetComponent<Canvas>());

    // Touches reach the stick while its raycaster is on.
    SetJoystickDeflection(world, {1, 0});
    // The deflection is read in the next frame. Full right should come out near 1, and the bound
    // of 0.9 leaves room for small losses on the way.
    Frame();
    EXPECT_GT(stick->GetComponent<Joystick>()->Horizontal(), 0.9f);
}

}  // namespace
}  // namespace dh::testing
