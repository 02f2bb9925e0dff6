// One enemy's blows: health, the killing blow reported once, and the dead body out of the fight.

#include <gtest/gtest.h>

#include "roster_fixture.h"

namespace dh::testing {
namespace {

using EnemyBlows = RosterFixture;

TEST_F(EnemyBlows, ABlowThatLeavesHealthKeepsTheEnemyInTheRoster) {
    levels = {{2}};
    Open();
    Enemy& enemy = *Listed().at(0);
    enemy.TakeDamage(kHealth - 1);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), 1);
    EXPECT_TRUE(enemy.isHit);
    EXPECT_EQ(Listed().size(), 2u);
    EXPECT_EQ(counter().died, 0);
    enemy.TakeDamage(1);  // exactly no health left is the killing blow
    EXPECT_EQ(counter().died, 1);
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(EnemyBlows, ADeadEnemyHitAgainChangesNothing) {
    levels = {{2}};
    Open();
    Enemy& dead = *Listed().at(0);
    Enemy& other = *Listed().at(1);
    Kill(dead);
    ASSERT_EQ(Indices(), (std::vector<int>{0}));
    // It kept its old place; a second removal there would take the survivor out.
    dead.TakeDamage(kHealth);
    dead.TakeDamage(kHealth);
    EXPECT_EQ(counter().died, 1);
    EXPECT_EQ(counter().wavesEnded, 0);
    EXPECT_EQ(Listed(), (std::vector<Enemy*>{&other}));
    EXPECT_FLOAT_EQ(dead.currentHealth(), 0);
}

TEST_F(EnemyBlows, OnlyLivingEnemiesAnswerThePlayersAttacks) {
    levels = {{2}};
    Open();
    Enemy& dead = *Listed().at(0);
    Enemy& living = *Listed().at(1);
    Kill(dead);
    EventManager::Instance()->OnPlayerAttack.Invoke();
    EXPECT_FALSE(dead.isPlayerAttacking());
    EXPECT_TRUE(living.isPlayerAttacking());

    // The answer lasts 1 s of game time (which the death's slow motion stretches).
    const double answered = world.time().time();
    while (world.time().time() < answered + 1.05) Frame();
    EXPECT_FALSE(living.isPlayerAttacking());
    EXPECT_FALSE(living.canDefend());
}

TEST_F(EnemyBlows, ABrokenGuardNotesTheAttackButRollsAndResetsNothing) {
    Open();
    Enemy& enemy = *Listed().at(0);
    enemy.defenseBroken = true;
    EventManager::Instance()->OnPlayerAttack.Invoke();
    EXPECT_TRUE(enemy.isPlayerAttacking());
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_TRUE(enemy.isPlayerAttacking());
    EXPECT_TRUE(enemy.defenseBroken);
}

}  // namespace
}  // namespace dh::testing
