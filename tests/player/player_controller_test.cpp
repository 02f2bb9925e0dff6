// The player controller's frame: targeting, turning, walking, stamina, the pending attack, the
// locks, defence and the fatal hit; and the choices made when the character starts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/image.h"
#include "player/input_manager.h"
#include "player/shield.h"
#include "player/weapon_collision_handler.h"
#include "player_fixture.h"
#include "presentation/progress_bar.h"

namespace dh::testing {
namespace {

using PlayerFrame = PlayerFixture;

TEST_F(PlayerFrame, AnAttackShortOfStaminaFiresByItselfOnceStaminaReachesTheCost) {
    Open();
    Player& p = player();
    p.currentStamina = p.staminaCost - 0.1f;  // three frames of restoring short
    TapAttack();
    EXPECT_TRUE(p.attack);
    EXPECT_EQ(anim().GetInteger("Attack"), 0) << "no combo step without stamina";

    // Two frames add 0.08, still 0.02 short, so the request must stay pending and no event may go
    // out.
    Frames(2);
    EXPECT_EQ(counter().attacks, 0);
    EXPECT_FALSE(p.isAttacking);
    // The third frame crosses the cost; the fourth leaves room for the check to come before or
    // after the restoring within a frame.
    Frames(2);
    EXPECT_FALSE(p.attack);
    EXPECT_EQ(counter().attacks, 1);
    EXPECT_TRUE(p.isAttacking);
    EXPECT_TRUE(p.weapon->isAttacking) << "the sword went live";

    // The two waits straddle the end of the attack, one stopping 0.1 s before `attackTime` and the
    // other 0.1 s after it. The count staying at 1 shows that the request was used up and did not
    // fire again.
    Seconds(p.attackTime - 0.1f);
    EXPECT_TRUE(p.isAttacking);
    Seconds(0.2f);
    EXPECT_FALSE(p.isAttacking);
    EXPECT_EQ(counter().attacks, 1);
}

// Growth stops once the maximum is reached, but the last step is not cut back, so stamina may
// settle up to one step of 0.04 above it. Code that compares stamina with the maximum must allow
// for that.
TEST_F(PlayerFrame, StaminaGrowsByTwoPerSecondUnclampedAndThenStops) {
    Open();
    Player& p = player();
    ASSERT_FLOAT_EQ(p.maxStamina, kStamina);
    p.currentStamina = 0;
    Frame();
    EXPECT_NEAR(p.currentStamina, 0.04f, 1e-6f);
    // 250 steps of 0.04 make exactly 10 on paper, but float rounding can leave the sum just under
    // or over, hence the tolerance of one step.
    Frames(249);  // 5 s in all
    EXPECT_NEAR(p.currentStamina, kStamina, 0.04f + 1e-4f);
    Frames(2);
    const float settled = p.currentStamina;
    EXPECT_GE(settled, kStamina);
    EXPECT_LT(settled, kStamina + 0.04f + 1e-4f);
    // The comparison is exact on purpose: once full, stamina must not change at all, not even by
    // rounding.
    Frames(10);
    EXPECT_EQ(p.currentStamina, settled);
}

struct TargetCase {
    const char* name;
    std::vector<Vec3> enemies;  // in roster order; the player stands at the origin
    int expected;               // roster index, -1 for none
};
// Test lists show the case by name, not as a dump of its bytes.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row gets a fresh fixture and so a fresh world, which keeps one layout's enemies out of the
// next.
class Targeting : public PlayerFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(Targeting, TheNearestEnemyIsTheTargetAndTheEarlierWinsATie) {
    const TargetCase& c = GetParam();
    Open();
    std::vector<Enemy*> added;
    // AddEnemy appends to the roster, so an index into `added` is also the roster index that the
    // rows use.
    for (Vec3 at : c.enemies) added.push_back(&AddEnemy(at));
    Frame();
    // The -1 of an empty layout is turned into null before the cast, which would otherwise make it
    // a huge index.
    SceneObject* expected = c.expected < 0 ? nullptr : &added[static_cast<size_t>(c.expected)]->gameObject();
    EXPECT_EQ(player().target.Get(), expected);
    // The search is also called directly, so the target stored by the frame and the search's own
    // answer must agree.
    EXPECT_EQ(player().FindNearestTarget(EnemyManager::Instance()->enemies).Get(), expected);
}

// Both orders of the tie are listed, so the winner has to come from roster order and not from the
// side it stands on. In the height row the first enemy is about 3.61 away, the root of 9 + 4,
// against 3.2 for the second; measured flat it would be 3 and would win.
INSTANTIATE_TEST_SUITE_P(Layouts, Targeting,
                         ::testing::Values(TargetCase{"None", {}, -1}, TargetCase{"One", {{3, 0, 3}}, 0},
                                           TargetCase{"SecondNearer", {{0, 0, 5}, {0, 0, -2}}, 1},
                                           TargetCase{"EqualDistance", {{4, 0, 0}, {-4, 0, 0}}, 0},
                                           TargetCase{"EqualDistanceReversed", {{-4, 0, 0}, {4, 0, 0}}, 0},
                                           // Height counts: the distance is measured in 3-D.
                                           TargetCase{"HeightCounts", {{3, 2, 0}, {0, 0, 3.2f}}, 1}),
                         [](const ::testing::TestParamInfo<TargetCase>& row) {
                             return std::string(row.param.name);
                         });

// Without a lock the walk step runs every frame, input or not, and its facing (the camera's
// forward) replaces the turn towards the target.
TEST_F(PlayerFrame, OnlyALockLetsTheTurnTowardsTheTargetShow) {
    Open();
    Player& p = player();
    // This camera replaces the one found at the start and has no component to move it, so its
    // forward stays +z.
    SceneObject& cam = world.CreateObject("Still Camera");
    p.cam = ObjectRef(&cam);
    AddEnemy({5, 0, 0});  // to the right: a quarter turn
    Seconds(0.5f);
    EXPECT_NEAR(Angle(p.transform().rotation(), Quat::Identity()), 0, 1e-3f);

    // A hit is one of the locks that skip the walk step, so the turn is no longer overwritten.
    p.isHit = true;  // held by hand: no routine clears it
    const Quat desired = Quat::LookRotation({1, 0, 0});
    const float before = Angle(p.transform().rotation(), desired);
    Frame();
    // One frame closes the share kDt * rotateSpeed of the remaining angle, capped at the whole of
    // it, so the turn slows as it nears the target.
    EXPECT_NEAR(Angle(p.transform().rotation(), desired), before * (1 - Clamp01(kDt * p.rotateSpeed)), 0.05f);
    Seconds(1);
    EXPECT_NEAR(Angle(p.transform().rotation(), desired), 0, 0.1f);
}

// Input is still read without a target, as `horizontalInput` shows; only the turn and the walk
// depend on having one.
TEST_F(PlayerFrame, WithoutEnemiesTheCharacterNeitherTurnsNorWalksButStaminaGoesOn) {
    Open();
    Player& p = player();
    p.currentStamina = 0;
    InputSystem::Of(world).QueueKeyDown(Key::RightArrow);
    Seconds(0.5f);
    EXPECT_EQ(p.transform().position(), Vec3::Zero());
    EXPECT_EQ(p.transform().rotation(), Quat::Identity());
    EXPECT_GT(p.currentStamina, 0);
    EXPECT_FLOAT_EQ(p.horizontalInput, 1);
}

struct WalkCase {
    const char* name;
    Key key;
    // The value expected in the animator's "Move" flag, not whether the character moves: it walks
    // in both rows.
    bool move;
};
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.name;
}

class Walking : public PlayerFixture, public ::testing::WithParamInterface<WalkCase> {};

// Only the x component of the velocity sets "Move".
TEST_P(Walking, MoveFollowsTheSidewaysVelocityOnly) {
    const WalkCase& c = GetParam();
    Open();
    Player& p = player();
    SceneObject& cam = world.CreateObject("Still Camera");  // yaw 0: joystick up is world +z
    p.cam = ObjectRef(&cam);
    // Walking needs a target, so an enemy has to exist; it stands far off to stay out of the way.
    AddEnemy({0, 0, 30});
    InputSystem::Of(world).QueueKeyDown(c.key);
    Seconds(0.5f);
    const Vec3 at = p.transform().position();
    // Without this check the AlongZ row would also pass for a character that never left its place.
    EXPECT_GT(std::abs(at.x) + std::abs(at.z), 0.1f) << "it walked";
    EXPECT_EQ(anim().GetBool("Move"), c.move);
    // Walking faces the camera's forward, not the target.
    EXPECT_NEAR(Angle(p.transform().rotation(), Quat::Identity()), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, Walking,
                         ::testing::Values(WalkCase{"AlongZ", Key::UpArrow, false},
                                           WalkCase{"AlongX", Key::RightArrow, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(PlayerFrame, WalkingEasesTowardsWalkSpeedAndMovesRelativeToTheCameraYaw) {
    Open();
    Player& p = player();
    SceneObject& cam = world.CreateObject("Turned Camera");
    // The pitch of 20 must drop out and only the yaw count: up on the joystick becomes +x, with no
    // vertical part in the step.
    cam.transform().SetRotation(Quat::Euler(20, 90, 0));  // looking down and along +x
    p.cam = ObjectRef(&cam);
    AddEnemy({0, 0, 30});
    InputSystem::Of(world).QueueKeyDown(Key::UpArrow);
    Frame();  // the key is down from this frame's input on
    // The speed starts from 0, so after one frame it is just the eased share of `walkSpeed`.
    EXPECT_NEAR(p.moveSpeed, p.walkSpeed * Clamp01(kDt * Player::kWalkEase), 1e-4f);
    // `moveDirection` holds the frame's displacement, already multiplied by the frame time, not a
    // unit direction.
    EXPECT_NEAR(p.moveDirection.x, p.moveSpeed * kDt, 1e-5f);
    EXPECT_NEAR(p.moveDirection.z, 0, 1e-5f);
    EXPECT_EQ(p.moveDirection.y, 0);
    EXPECT_NEAR(Angle(p.transform().rotation(), Quat::LookRotation({1, 0, 0})), 0, 1e-2f);
}

TEST_F(PlayerFrame, TheCharacterNeverStandsAboveTheFloor) {
    Open();
    Player& p = player();
    p.transform().SetPosition({1, 2, 3});
    Frame();
    EXPECT_EQ(p.transform().position(), (Vec3{1, 0, 3}));
    p.transform().SetPosition({1, -0.5f, 3});
    Frame();
    EXPECT_EQ(p.transform().position().y, -0.5f);
}

TEST_F(PlayerFrame, LocksKeepTheCharacterFromWalkingWhileItStillTurns) {
    Open();
    Player& p = player();
    AddEnemy({5, 0, 0});
    InputSystem::Of(world).QueueKeyDown(Key::UpArrow);
    // Set by hand because the lock from TakeDamage ends after one second, which is as long as this
    // test runs.
    p.isHit = true;
    Seconds(1);
    EXPECT_EQ(p.transform().position(), Vec3::Zero());
    EXPECT_NEAR(Angle(p.transform().rotation(), Quat::LookRotation({1, 0, 0})), 0, 1.0f);
}

TEST_F(PlayerFrame, AHitLocksForOneSecondRedrawsHealthAndEndsTheCombo) {
    Open();
    Player& p = player();
    p.TakeDamage(3);
    EXPECT_TRUE(p.isHit);
    EXPECT_FLOAT_EQ(p.currentHealth, kHealth - 3);
    EXPECT_FALSE(p.isDead());
    EXPECT_TRUE(anim().GetBool("Hit"));
    EXPECT_FALSE(anim().GetBool("Death"));
    // No frame has run since the blow, so the flags and the sound come from TakeDamage itself; the
    // exact list also rules out a second clip.
    EXPECT_EQ(playerClips, (std::vector<std::string>{PlayerClip("Sword Stab")}));
    Seconds(0.9f);
    EXPECT_TRUE(p.isHit);
    Seconds(0.2f);
    EXPECT_FALSE(p.isHit);
}

TEST_F(PlayerFrame, AFatalHitSetsBothTriggersLosesTheBattleAndReportsOnce) {
    Open();
    Player& p = player();
    // Leaves 1 of 10 health, so the next blow lands on exactly zero.
    p.TakeDamage(kHealth - 1);
    EXPECT_EQ(counter().lost, 0);
    p.TakeDamage(1);  // exactly no health left is fatal
    EXPECT_TRUE(anim().GetBool("Death"));
    EXPECT_TRUE(anim().GetBool("Hit"));
    EXPECT_EQ(counter().lost, 1);
    // The reported level id is the text form of the arena object, its name followed by its type,
    // not the bare name.
    EXPECT_EQ(analytics.fails, (std::vector<std::string>{"Level 1 (SceneObject)"}));
    EXPECT_FALSE(p.playerCol->enabled());
    EXPECT_FALSE(p.characterController->enabled());
    EXPECT_FALSE(p.enabled());

    // A second blade in the same step finds the battle already lost.
    p.TakeDamage(2);
    // Disabling the component does not block direct calls, so TakeDamage itself has to ignore
    // blows after death.
    EXPECT_EQ(counter().lost, 1);
    EXPECT_EQ(analytics.fails.size(), 1u);

    Seconds(3);
    EXPECT_EQ(State(), "Death") << "the Hit set with the fatal blow does not leave Death";
    // Starts from 0 because a full bar would not grow anyway; five live frames would have added
    // 0.2.
    const float stamina = p.currentStamina = 0;
    Frames(5);
    EXPECT_EQ(p.currentStamina, stamina) << "no more per-frame work";
}

TEST_F(PlayerFrame, DefendingSwapsTheBodyVolumeForTheShield) {
    Open();
    Player& p = player();
    // The sword is made live first, so that finding its collider off below is the work of
    // defending.
    p.weapon->EnableCollider();
    p.defend = true;
    // Setting `defend` changes nothing by itself; the frame carries the flag over to the animator
    // and the colliders.
    Frame();
    EXPECT_TRUE(anim().GetBool("Defense"));
    EXPECT_FALSE(p.characterController->detectCollisions);
    EXPECT_FALSE(p.playerCol->enabled());
    EXPECT_FALSE(p.weapon->col->enabled());
    EXPECT_TRUE(p.shield->col->enabled());

    p.defend = false;
    Frame();
    EXPECT_FALSE(anim().GetBool("Defense"));
    EXPECT_TRUE(p.characterController->detectCollisions);
    EXPECT_TRUE(p.playerCol->enabled());
    EXPECT_FALSE(p.shield->col->enabled());
}

TEST_F(PlayerFrame, AKickRaisesTheAttackEventAndPlaysWithoutStaminaOrLocks) {
    Open();
    Player& p = player();
    p.currentStamina = 0;
    // With no stamina and an attack under way a sword attack would have to wait; the kick must
    // ignore both.
    p.isAttacking = true;
    ui().kickButton->onClick.Invoke();
    // Checked before any frame: the event goes out within the button's click, while the animator
    // needs the next frame to enter the state.
    EXPECT_EQ(counter().attacks, 1);
    EXPECT_TRUE(anim().GetBool("Kick"));
    Frame();
    EXPECT_EQ(State(), "Kick");
}

TEST_F(PlayerFrame, ANewLevelRefillsHealthAndStaminaWithoutRedrawingTheBars) {
    Open();
    Player& p = player();
    p.TakeDamage(4);
    p.currentStamina = 1;
    // Read after the blow and before the level event, so an equal value later means the bar was
    // left alone although health is full again.
    const float fill = ui().healthBar->bar->fillAmount();
    EventManager::Instance()->OnLevelLoad.Invoke();
    EXPECT_FLOAT_EQ(p.currentHealth, kHealth);
    EXPECT_FLOAT_EQ(p.currentStamina, kStamina);
    EXPECT_FLOAT_EQ(ui().healthBar->bar->fillAmount(), fill);
}

// The stored weapon index picks a child of the weapons parent; one that names no weapon falls
// back to the first instead of leaving the character unarmed.
struct WeaponChoice {
    // The saved "PlayerWeapon" value, which may lie outside the list.
    int stored;
    size_t chosen;
    bool warned;
};
void PrintTo(const WeaponChoice& c, std::ostream* os) {
    *os << "Stored" << c.stored;
}

class StartingWeapon : public PlayerFixture, public ::testing::WithParamInterface<WeaponChoice> {};

TEST_P(StartingWeapon, OnlyTheChosenWeaponIsActiveAndEveryoneUsesIt) {
    const WeaponChoice& c = GetParam();
    // Must come before Open, whose first frame spawns the character and picks its weapon.
    prefs.SetInt("PlayerWeapon", c.stored);
    Open();
    Player& p = player();
    SceneObject& parent = *p.weaponsParent.Get();
    // The children stand in the same order as the fixture's `weapons`, so one index serves for
    // both.
    ASSERT_EQ(parent.childCount(), weapons.size());
    for (size_t i = 0; i < parent.childCount(); ++i)
        EXPECT_EQ(parent.Child(i)->activeSelf(), i == c.chosen) << "weapon " << i;
    ASSERT_TRUE(p.weapon);
    EXPECT_EQ(&p.weapon->gameObject(), parent.Child(c.chosen));
    // The two swords differ in both values (2 and 0.5 against 3 and 0.8), so a mix-up of their
    // data would show.
    EXPECT_FLOAT_EQ(p.weapon->damageAmount, weapons[c.chosen].damageAmount);
    EXPECT_FLOAT_EQ(p.weapon->weaponCooldownTime, weapons[c.chosen].weaponCooldownTime);
    // The collision handler keeps its own reference to the weapon, which has to name the same one
    // as the player's.
    EXPECT_EQ(p.gameObject().GetComponent<WeaponCollisionHandler>()->weapon.Get(), p.weapon.Get());
    bool warned = false;
    for (const std::string& line : log.Lines()) warned |= line.find("saved weapon") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
}

// With two weapons 0 and 1 are valid; 2 is the first index past the end and -1 lies below the
// range, and both fall back to 0 with a warning.
INSTANTIATE_TEST_SUITE_P(Stored, StartingWeapon,
                         ::testing::Values(WeaponChoice{0, 0, false}, WeaponChoice{1, 1, false},
                                           WeaponChoice{2, 0, true}, WeaponChoice{-1, 0, true}),
                         [](const ::testing::TestParamInfo<WeaponChoice>& row) {
                             const int stored = row.param.stored;
                             // GoogleTest allows no minus sign in a test name, so -1 is spelled
                             // "StoredMinus1".
                             return stored < 0 ? "StoredMinus" + std::to_string(-stored)
                                               : "Stored" + std::to_string(stored);
                         });

TEST_F(PlayerFrame, StartWiresTheCharacterToTheBattleScreenAndTheSoundManager) {
    Open();
    Player& p = player();
    EXPECT_EQ(p.healthBar.Get(), ui().healthBar.Get());
    EXPECT_EQ(p.staminaBar.Get(), ui().staminaBar.Get());
    EXPECT_FLOAT_EQ(p.maxHealth, kHealth);
    EXPECT_FLOAT_EQ(p.currentHealth, kHealth);
    EXPECT_FLOAT_EQ(p.currentStamina, kStamina);
    // The fixture's sound observer sorts clips by this source, so `playerClips` would stay empty
    // without the link.
    EXPECT_EQ(SoundManager::Instance()->playerSource.Get(), p.gameObject().GetComponent<AudioSource>());
    EXPECT_FLOAT_EQ(anim().GetFloat("MoveSpeed"), 0);
    EXPECT_TRUE(p.cam) << "the main camera orients the joystick";
}

TEST(InputManagerTest, PublishesTheAxesAndLogsThemWhenAsked) {
    // The log and the store are declared before the world that uses them, so they are destroyed
    // after it.
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    InputManager& input = world.CreateObject("Input").AddComponent<InputManager>();
    input.logInput = true;
    // The instance is available as soon as the component is added, before the first step.
    EXPECT_EQ(InputManager::Instance(), &input);
    InputSystem::Of(world).QueueKeyDown(Key::LeftArrow);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(input.horizontal, -1);
    EXPECT_FLOAT_EQ(input.vertical, 0);
    const std::vector<std::string>& lines = log.Lines();
    // Stops the test here if lines are lacking, since `size() - 2` on an unsigned size would wrap
    // round.
    ASSERT_GE(lines.size(), 2u);
    // The order is part of the check: the horizontal axis is logged just before the vertical one,
    // which is the last line of the step.
    EXPECT_NE(lines[lines.size() - 2].find("Horizontal Axis: -1"), std::string::npos);
    EXPECT_NE(lines.back().find("Vertical Axis: 0"), std::string::npos);
}

}  // namespace
}  // namespace dh::testing
