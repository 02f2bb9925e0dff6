// A battle of enemies taking turns to attack and defending allocates nothing once it has settled.
// (A blow is not steady: every blow leaves a damage indicator in the scene.)

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "enemy_fixture.h"

namespace dh::testing {
namespace {

using EnemyAllocations = EnemyFixture;

TEST_F(EnemyAllocations, SteadyBattleFramesAllocateNothing) {
    levels = {{3}};
    OpenBattle();
    world.trace().SetSink(nullptr);
    for (size_t i = 0; i < 3; ++i) E(i).transform().SetPosition(Vec3{static_cast<float>(i) - 1, 0, 1.8f});
    // A player attack every 1.5 s of game time: rolls, defences and their reset routines, as many
    // at a time in every stretch, so the routine frame pool stops growing once warmed up.
    double nextAttack = world.time().time();
    auto fight = [&](double seconds) {
        const double end = world.time().time() + seconds;
        while (world.time().time() < end) {
            if (world.time().time() >= nextAttack) {
                hub().OnPlayerAttack.Invoke();
                nextAttack += 1.5;
            }
            Frame();
        }
    };
    fight(40);  // every list, pool and label has grown
    AllocationCounter allocations;
    fight(20);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace dh::testing
