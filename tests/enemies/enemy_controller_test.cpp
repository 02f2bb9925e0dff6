// The enemy controller's transition table and reactions: the attack token, attacking before
// defending, hits and kicks, the broken guard, death (also by two blows in one frame) and the
// state label and trace.

#include <gtest/gtest.h>

#include "enemies/enemy_kind.h"
#include "enemy_fixture.h"
#include "platform/assets/asset_library.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/box_collider.h"
#include "player/shield.h"

namespace dh::testing {
namespace {

struct EnemyController : EnemyFixture {
    // Player attacks until the enemy's defence roll says yes (each says so with chance 0.45).
    void AttackUntilItWouldDefend(Enemy& e) {
        for (int i = 0; i < 100 && !e.canDefend(); ++i) hub().OnPlayerAttack.Invoke();
        ASSERT_TRUE(e.canDefend());
    }
};

TEST_F(EnemyController, ANewEnemyStartsInIdleAndSaysSo) {
    OpenBattle();
    Enemy& e = E(0);
    EXPECT_EQ(State(e), "Idle");
    ASSERT_TRUE(e.stateText);
    EXPECT_EQ(e.stateText->text, "Idle");
    EXPECT_FALSE(e.attackWarnSign->activeSelf());
    EXPECT_FLOAT_EQ(e.currentHealth(), kind.maxHealth);
    EXPECT_EQ(e.target.Get(), &player().gameObject());
}

TEST_F(EnemyController, OnlyOneEnemyAttacksAtATime) {
    levels = {{3}};
    OpenBattle();
    for (size_t i = 0; i < 3; ++i) {
        PlaceAt(E(i), 1.5f);
        E(i).transform().SetPosition(Vec3{static_cast<float>(i) - 1, 0, 1.5f});
        ReadyToAct(E(i));
    }
    Frame();
    // The first in the roster takes the token; the others wait in Idle, their timers going below 0.
    EXPECT_EQ(State(E(0)), "Attack");
    EXPECT_EQ(State(E(1)), "Idle");
    EXPECT_EQ(State(E(2)), "Idle");
    Frames(60);
    int attackers = 0;
    for (size_t i = 0; i < 3; ++i) attackers += E(i).isAttacking ? 1 : 0;
    EXPECT_EQ(attackers, 1);
    EXPECT_LT(S(E(1)).idle.idleTime, -0.9f);

    // When it gives the token back, one of the waiting enemies takes it at once.
    ASSERT_GT(FramesUntil(E(0), "Idle"), 0);
    Frame();
    EXPECT_TRUE(E(1).isAttacking || E(2).isAttacking);
    EXPECT_FALSE(E(1).isAttacking && E(2).isAttacking);
}

TEST_F(EnemyController, AnEnemyThatMayAttackNeverDefends) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    AttackUntilItWouldDefend(e);
    ASSERT_TRUE(e.isPlayerAttacking());
    ASSERT_TRUE(e.canDefend());
    ReadyToAct(e);
    Frame();
    EXPECT_EQ(State(e), "Attack");
}

TEST_F(EnemyController, AnEnemyWaitingForTheTokenDefendsForItsTimeThenMayDefendAgain) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    S(e).idle.idleTime = 100;  // not ready to attack
    AttackUntilItWouldDefend(e);
    Frame();
    ASSERT_EQ(State(e), "Defense");
    auto* body = e.gameObject().GetComponent<CapsuleCollider>();
    BoxCollider* shield = e.shield->col.Get();
    EXPECT_FALSE(body->enabled());
    EXPECT_TRUE(shield->enabled());
    // 0.3 s of game time, then back to Idle, and straight into Defense again while the roll holds.
    const int frames = FramesUntil(e, "Idle", 60);
    EXPECT_NEAR(frames * kDt, Defense::kSeconds, 2 * kDt);
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(shield->enabled());
    Frame();
    EXPECT_EQ(State(e), "Defense");
}

TEST_F(EnemyController, AHitHoldsTheEnemyInHitUntilItsTimerClearsIt) {
    OpenBattle();
    Enemy& e = E(0);
    e.TakeDamage(1);
    Frame();
    ASSERT_EQ(State(e), "Hit");
    // A second blow during Hit restarts nothing.
    e.TakeDamage(1);
    const float timer = S(e).hit.hitTime;
    Frame();
    EXPECT_LT(S(e).hit.hitTime, timer);
    // hitTime 0.1 s: isHit clears on the first tick after it has run down, Idle on the tick after.
    int frames = 0;
    while (e.isHit && frames < 60) {
        EXPECT_EQ(State(e), "Hit");
        Frame();
        ++frames;
    }
    EXPECT_LE(S(e).hit.hitTime, 0);
    EXPECT_EQ(State(e), "Hit");
    Frame();
    EXPECT_EQ(State(e), "Idle");
}

TEST_F(EnemyController, AKillingBlowDuringHitGoesStraightToDie) {
    OpenBattle();
    Enemy& e = E(0);
    e.TakeDamage(1);
    Frame();
    ASSERT_EQ(State(e), "Hit");
    e.TakeDamage(kind.maxHealth);
    EXPECT_TRUE(e.isHit);  // set by the blow too, but death comes first
    Frame();
    EXPECT_EQ(State(e), "Die");
}

TEST_F(EnemyController, TwoKillingBlowsBeforeTheNextTickReportTheDeathOnce) {
    levels = {{2}};
    OpenBattle();
    Enemy& dying = E(0);
    Enemy& other = E(1);
    dying.TakeDamage(kind.maxHealth);
    dying.TakeDamage(kind.maxHealth);
    EXPECT_EQ(counter().died, 1);
    EXPECT_EQ(Listed(), (std::vector<Enemy*>{&other}));
    EXPECT_EQ(other.enemyIndex, 0);
    EXPECT_EQ(counter().wavesEnded, 0);
    Frame();
    EXPECT_EQ(State(dying), "Die");
    // Unsubscribed: the player's attacks reach only the living.
    hub().OnPlayerAttack.Invoke();
    EXPECT_FALSE(dying.isPlayerAttacking());
    EXPECT_TRUE(other.isPlayerAttacking());
}

TEST_F(EnemyController, ADeadEnemyReactsToNothing) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 1.5f);
    e.TakeDamage(kind.maxHealth);
    Frame();
    ASSERT_EQ(State(e), "Die");
    EXPECT_FALSE(e.enabled());
    EXPECT_FALSE(e.healthBar->gameObject().activeSelf());
    EXPECT_FALSE(e.stateText->gameObject().activeSelf());

    SceneObject& foot = world.CreateObject("Foot");
    foot.SetTag("Foot");
    e.OnTriggerEnter(foot);
    e.TakeDamage(5);
    hub().OnPlayerAttack.Invoke();
    GameSeconds(3);
    EXPECT_EQ(State(e), "Die");
    EXPECT_FALSE(e.isPlayerAttacking());
    EXPECT_FALSE(e.gameObject().GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(e.shield->col->enabled());
    EXPECT_EQ(counter().died, 1);
}

TEST_F(EnemyController, AKickOnTheBodyIsAHitWithoutDamage) {
    OpenBattle();
    Enemy& e = E(0);
    SceneObject& foot = world.CreateObject("Foot");
    foot.SetTag("Foot");
    e.OnTriggerEnter(foot);
    EXPECT_TRUE(e.isHit);
    EXPECT_FLOAT_EQ(e.currentHealth(), kind.maxHealth);
    Frame();
    EXPECT_EQ(State(e), "Hit");
}

TEST_F(EnemyController, AKickedShieldBreaksTheGuardAndBlocksRollsUntilReset) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    S(e).idle.idleTime = 100;
    AttackUntilItWouldDefend(e);
    Frame();
    ASSERT_EQ(State(e), "Defense");

    SceneObject& foot = world.CreateObject("Foot");
    foot.SetTag("Foot");
    e.shield->OnTriggerEnter(foot);
    EXPECT_TRUE(e.defenseBroken);

    // The first attack's reset clears the roll after 1 s; attacks meanwhile roll nothing.
    GameSeconds(1.05);
    EXPECT_FALSE(e.canDefend());
    hub().OnPlayerAttack.Invoke();
    EXPECT_TRUE(e.isPlayerAttacking());
    EXPECT_FALSE(e.canDefend());
    // A defence begun before the reset runs out its 0.3 s; none begins after.
    GameSeconds(0.4);
    EXPECT_EQ(State(e), "Idle");
    // 3 s after the first attack the guard is whole again and the next attack rolls.
    GameSeconds(1.6);
    EXPECT_FALSE(e.defenseBroken);
    AttackUntilItWouldDefend(e);  // attacks roll again
}

TEST_F(EnemyController, EnemiesOfADeadPlayerFinishWhatTheyDoAndStayIdle) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    ReadyToAct(e);
    Frame();
    ASSERT_EQ(State(e), "Attack");
    player().SetEnabled(false);
    ASSERT_GT(FramesUntil(e, "Idle", 600), 0);
    GameSeconds(5);
    EXPECT_EQ(State(e), "Idle");
}

TEST_F(EnemyController, StateChangesGoToTheTraceAndTheLabel) {
    OpenBattle();
    Enemy& e = E(0);
    trace.clear();
    e.TakeDamage(1);
    Frame();
    EXPECT_EQ(e.stateText->text, "Hit");
    std::vector<std::pair<std::string, std::string>> changes;
    for (const Trace::Record& r : trace)
        if (r["type"] == "state") {
            EXPECT_EQ(r["object"], kind.name);
            changes.emplace_back(r["from"], r["to"]);
        }
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::string>>{{"Idle", "Hit"}}));
}

// Every kind of the game answers a player attack with its shield on the same roll, a uniform value
// above 0.55; the kinds differ in health, blows, speed and looks instead.
struct DefenceRoll : EnemyFixture, ::testing::WithParamInterface<const char*> {};

TEST_P(DefenceRoll, IsTheSameForEveryKind) {
    AssetLibrary gameAssets{DUELHALL_SOURCE_DIR "/assets"};
    const EnemyKind* gameKind = gameAssets.Get<EnemyKindList>(kEnemyKindsResource).Find(GetParam());
    ASSERT_NE(gameKind, nullptr);
    kind = *gameKind;
    OpenBattle();
    Enemy& e = E(0);
    constexpr int kRolls = 2000;
    int defended = 0;
    for (int i = 0; i < kRolls; ++i) {
        hub().OnPlayerAttack.Invoke();
        defended += e.canDefend() ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(defended) / kRolls, 0.45, 0.035);
}

INSTANTIATE_TEST_SUITE_P(EnemyController, DefenceRoll,
                         ::testing::Values("Grunt", "Shieldbearer", "Brute", "Veteran"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace dh::testing
