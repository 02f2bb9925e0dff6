// The player's steady frames allocate nothing: turning, joystick, stamina and walking, and an
// attack with its combo steps, its sword swing through an enemy body and its trace records off.

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "platform/input/input_system.h"
#include "player_fixture.h"

namespace dh::testing {
namespace {

using PlayerAllocations = PlayerFixture;

TEST_F(PlayerAllocations, WalkingAndTurningFramesAllocateNothing) {
    Open();
    AddEnemy({3, 0, 4});
    AddEnemy({-3, 0, 4});
    player().currentStamina = 0;  // restoring all along
    InputSystem::Of(world).QueueKeyDown(Key::RightArrow);
    Seconds(1);  // settle
    AllocationCounter allocations;
    Seconds(2);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(anim().GetBool("Move"));
}

TEST_F(PlayerAllocations, AnAttackWithItsComboStepsAllocatesNothing) {
    Open();
    AddEnemy({0.35f, 0, 1.5f}, false, 1e6f);  // in the sword's reach, out of the roster
    // One combo first, so every list the attack touches has grown.
    TapAttack();
    Seconds(0.2f);
    TapAttack();
    Seconds(3);
    AllocationCounter allocations;
    TapAttack();
    Seconds(0.2f);
    TapAttack();
    TapAttack();
    Seconds(3);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(counter().attacks, 4) << "two taps in one frame fire one attack";
}

TEST_F(PlayerAllocations, TakingHitsAndDefendingAllocatesNothing) {
    Open();
    Player& p = player();
    p.maxHealth = p.currentHealth = 1e6f;
    Weapon& blade = AddEnemySword({0, 1.1f, 0.5f}, 1, 0.3f);  // through the body and the shield
    auto fight = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            p.defend = i % 2 == 1;
            Frame();  // the player's frame raises or lowers the shield
            blade.Attack(Possesion::Enemy);
            blade.EnableCollider();
            Seconds(0.4f);
            blade.DisableCollider();
            Seconds(0.8f);
        }
    };
    fight(4);  // settle
    const float before = p.currentHealth;
    AllocationCounter allocations;
    fight(6);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_FLOAT_EQ(p.currentHealth, before - 3) << "the three rounds without the shield landed";
}

}  // namespace
}  // namespace dh::testing
