// The battle scene as the game builds it, played with two thumbs: one holds the floating stick
// wherever it lands in the stick's area, the other taps Attack and holds Defend meanwhile.

#include <gtest/gtest.h>

#include "battle/event_manager.h"
#include "battle/level_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "player/player.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kFrame = 1.0f / 60;
// Each finger needs its own id, because the input system tells presses, moves and releases apart
// by it.
constexpr int kStickThumb = 1, kButtonThumb = 2, kStrayFinger = 3;

TEST(BattleTouch, StickAndButtonsOnTwoThumbsMoveThePlayerAndAttack) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    Log log;
    MemoryKeyValueStore prefs;
    // Set before the scene opens, this records the privacy question as already answered.
    prefs.SetInt("START_POLICY_SHOWN", 1);
    World world{{log, prefs, &assets}, 5};
    const Vec2 screen{390, 844};  // a phone held upright
    // The interface system and the screen each keep their own size, so both get the same one,
    // before the scene is built.
    UiSystem::Of(world).SetScreenSize(screen);
    Screen::Of(world).SetMetrics({390, 844, 160});
    RegisterGameScenes(world);
    world.OpenFirstScene(kGameplaySceneName);
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    };
    run(3);

    const SceneObject* playerObject = LevelManager::Instance()->playerObject.Get();
    ASSERT_NE(playerObject, nullptr);
    const Player* player = playerObject->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    int attacks = 0;
    // Counting the event catches a tap that attacks twice, which the player's flag alone would not
    // show.
    EventManager::Instance()->OnPlayerAttack.AddListener([&attacks] { ++attacks; });
    const Joystick* stick = world.FindObject(ControlPath("joystick"))->GetComponent<Joystick>();
    const Rect area = world.FindObject(ControlPath("joystick"))->GetComponent<RectTransform>()->ScreenRect();

    // Well away from where the base rests: the base comes to the thumb.
    const Vec2 press{area.x + area.width * 0.7f, area.y + area.height * 0.6f};
    InputSystem& input = InputSystem::Of(world);
    input.QueuePointerDown(kStickThumb, press);
    // The press and a move by the full vertical travel arrive in one frame. The base must settle
    // under the press point first, or the deflection would not come out as exactly one upward.
    input.QueuePointerMove(kStickThumb, press + Vec2{0, stick->travel().y});
    run(1);
    EXPECT_NEAR(stick->centre().x, press.x, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), 1, 1e-5f);

    const Vec3 from = playerObject->transform().position();
    // No pointer events are queued for these 60 frames, so the walk depends on the stick keeping
    // its deflection while held.
    run(60);
    const Vec3 walked = playerObject->transform().position() - from;
    // Only the horizontal part counts, so a change in height cannot pass for walking.
    const float distance = Vec2{walked.x, walked.z}.Length();
    EXPECT_GT(distance, 0.5f) << "the held stick walks the player";

    input.QueuePointerDown(kStrayFinger, press + Vec2{-20, -40});  // lands in the stick's area too
    // The tap carries the second thumb's id, so its release ends that touch and leaves the stick's
    // hold alone.
    TapControl(world, ControlPath("attack"), kButtonThumb);
    run(2);
    EXPECT_EQ(attacks, 1) << "a tap on Attack while the stick is held attacks once";
    EXPECT_TRUE(player->isAttacking);
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(stick->Vertical(), 1, 1e-5f) << "neither the tap nor the stray finger moved the stick";
    EXPECT_NEAR(stick->centre().x, press.x, 1e-3f);

    // This presses without releasing; the button stays down until ReleaseControl is called with
    // the same id.
    PressControl(world, ControlPath("defence"), kButtonThumb);
    run(2);
    EXPECT_TRUE(player->defend) << "the shield is up while Defend is held";
    // Twenty more frames without input show that the shield lasts as long as the hold and is not a
    // short pulse.
    run(20);
    EXPECT_TRUE(player->defend);
    ReleaseControl(world, ControlPath("defence"), kButtonThumb);
    run(2);
    EXPECT_FALSE(player->defend);
    // The count is still 1, so raising and lowering the shield triggered no attack.
    EXPECT_EQ(attacks, 1);

    // The stray finger lifts along with the stick thumb, so no touch is left in the stick's area.
    input.QueuePointerUp(kStrayFinger, press);
    input.QueuePointerUp(kStickThumb, press);
    run(1);
    EXPECT_FALSE(stick->held());
    // The comparison with zero is exact: the stick snaps back within the release frame and does
    // not ease towards the centre.
    EXPECT_EQ(stick->deflection().x, 0);
    EXPECT_EQ(stick->deflection().y, 0);
}

}  // namespace
}  // namespace dh
