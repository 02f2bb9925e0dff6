// Blows through trigger volumes: the sword's live window and one blow per entry, which side a
// sword may hurt, shields of both sides, and the kick. Volumes meet in the physics step, so each
// test moves time on by frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "player/kick.h"
#include "player/shield.h"
#include "player_fixture.h"

namespace dh::testing {
namespace {

struct Blows : PlayerFixture {
    // Switches a sword's volume off for a physics step and on again: a new entry.
    void Reenter(Weapon& w) {
        w.DisableCollider();
        Frame();
        w.EnableCollider();
        Frame();
    }
    // An enemy body with a raised shield in front of it, and the fighter graph as its animator.
    struct ShieldedEnemy {
        Enemy* enemy;
        Shield* shield;
        Animator* anim;
    };
    ShieldedEnemy AddShieldedEnemy(Vec3 at) {
        Enemy& enemy = AddEnemy(at, false);
        SceneObject& root = enemy.gameObject();
        Animator& a = root.AddComponent<Animator>("anim/fighter");
        SceneObject& o = world.CreateObject("Shield", &root);
        o.transform().SetLocalPosition({0, 1, 0});
        BoxCollider& box = o.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {1.2f, 1.2f, 1.2f};
        Shield& s = o.AddComponent<Shield>();
        s.possesion = Possesion::Enemy;
        s.characterAnimator = &a;
        enemy.shield = &s;  // as the enemy builder wires it
        Frame();            // the shield starts and lowers itself
        return {&enemy, &s, &a};
    }
};

TEST_F(Blows, APlayerSwordHurtsOnlyWhileLiveAndOncePerEntry) {
    Open();
    Weapon& sword = *player().weapon;
    Enemy& enemy = AddEnemy({0.35f, 0, 1.5f}, false);
    const float full = enemy.currentHealth();
    sword.EnableCollider();
    Frames(3);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full) << "touching while not live";

    sword.Attack(Possesion::Player);
    Frames(3);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full) << "going live is not a new entry";
    Reenter(sword);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full - sword.damageAmount);
    Frames(5);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full - sword.damageAmount) << "staying inside lands nothing more";
    Reenter(sword);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full - 2 * sword.damageAmount);

    Seconds(sword.weaponCooldownTime);
    EXPECT_FALSE(sword.isAttacking);
    Reenter(sword);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full - 2 * sword.damageAmount) << "after the cool-down";
}

TEST_F(Blows, AnAttackWhileLiveNeitherExtendsTheWindowNorWhooshesAgain) {
    Open();
    Weapon& sword = *player().weapon;
    sword.Attack(Possesion::Player);
    Seconds(sword.weaponCooldownTime / 2);
    sword.Attack(Possesion::Enemy);  // the side changes nothing
    Seconds(sword.weaponCooldownTime / 2 + 0.05f);
    EXPECT_FALSE(sword.isAttacking);
    EXPECT_EQ(playerClips, (std::vector<std::string>{PlayerClip("Sword Woosh")}));
}

TEST_F(Blows, ATapSwingsTheSwordThroughTheEnemyInFront) {
    Open();
    Enemy& enemy = AddEnemy({0.35f, 0, 1.5f}, false);
    const float full = enemy.currentHealth();
    TapAttack();
    Seconds(1);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full - player().weapon->damageAmount);
    EXPECT_FALSE(player().weapon->col->enabled()) << "the step closed its window";
}

TEST_F(Blows, SwordsHurtOnlyTheOtherSide) {
    Open();
    // A player-side body that is not the player, and an enemy in reach of an enemy sword.
    SceneObject& ally = world.CreateObject("Ally");
    ally.SetTag("Player");
    ally.transform().SetPosition({5, 0, 5});
    CapsuleCollider& allyBody = ally.AddComponent<CapsuleCollider>();
    allyBody.center = {0, 0.9f, 0};
    Enemy& enemy = AddEnemy({-5, 0, 5}, false);
    const float full = enemy.currentHealth();

    Weapon& playerSide = AddEnemySword({5, 0.9f, 5});
    playerSide.possesion = Possesion::Player;
    Weapon& enemySide = AddEnemySword({-5, 0.9f, 5});
    for (Weapon* w : {&playerSide, &enemySide}) {
        w->Attack(Possesion::Player);
        w->EnableCollider();
    }
    Frames(3);
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full);
    EXPECT_FLOAT_EQ(player().currentHealth, kHealth);
}

// The movement capsule and the hit volume are both on the player's root; a blade that enters
// them lands one blow.
TEST_F(Blows, AnEnemyBladeEnteringBothPlayerVolumesLandsOneBlow) {
    Open();
    Weapon& blade = AddEnemySword({0, 0.9f, 0.3f}, 2);
    blade.Attack(Possesion::Enemy);
    blade.EnableCollider();
    Frames(2);
    EXPECT_FLOAT_EQ(player().currentHealth, kHealth - 2);
    Reenter(blade);
    EXPECT_FLOAT_EQ(player().currentHealth, kHealth - 4);
}

TEST_F(Blows, DefendingLetsTheBladeMeetTheShieldInsteadOfTheBody) {
    Open();
    Player& p = player();
    p.defend = true;
    Frame();
    Weapon& blade = AddEnemySword({0, 1.1f, 0.5f}, 2, 5);  // through the body and the shield
    blade.Attack(Possesion::Enemy);
    Seconds(1);  // a busy player source drops the shield's sound: let the whoosh end
    blade.EnableCollider();
    Frames(2);
    EXPECT_FLOAT_EQ(p.currentHealth, kHealth);
    EXPECT_EQ(State(), "ShieldHit");
    EXPECT_EQ(playerClips.back(), PlayerClip("Shield Hit"));

    p.defend = false;
    Frame();
    Reenter(blade);
    EXPECT_FLOAT_EQ(p.currentHealth, kHealth - 2) << "the shield is down again";
}

TEST_F(Blows, ThePlayersOwnSwordAndFootDoNothingToItsShield) {
    Open();
    Player& p = player();
    p.defend = true;
    Frame();
    const size_t clips = playerClips.size();
    Weapon& own = AddEnemySword({-0.2f, 1.1f, 0.55f});
    own.possesion = Possesion::Player;
    own.Attack(Possesion::Player);
    own.EnableCollider();
    p.gameObject().Find("Foot")->GetComponent<Kick>()->EnableKickCollider();
    Frames(3);
    EXPECT_EQ(State(), "Defense");
    EXPECT_EQ(playerClips.size(), clips + 1) << "only the swing's whoosh";
}

TEST_F(Blows, APlayerSwordOnARaisedEnemyShieldGivesTheShieldHitReaction) {
    Open();
    ShieldedEnemy e = AddShieldedEnemy({0.35f, 0, 2.2f});
    e.shield->col->SetEnabled(true);  // the enemy defends: its body volume is off
    e.enemy->gameObject().GetComponent<CapsuleCollider>()->SetEnabled(false);
    const float full = e.enemy->currentHealth();
    EXPECT_EQ(e.shield->player.Get(), &player());
    Weapon& sword = *player().weapon;
    sword.Attack(Possesion::Player);
    sword.EnableCollider();
    Frames(2);
    EXPECT_FLOAT_EQ(e.enemy->currentHealth(), full);
    EXPECT_EQ(e.anim->CurrentStateName(0), "ShieldHit");
    EXPECT_EQ(enemyClips.back(), EnemyClip("Shield Hit"));
}

TEST_F(Blows, AKickOnARaisedEnemyShieldBreaksTheGuard) {
    Open();
    ShieldedEnemy e = AddShieldedEnemy({0, 0, 1.6f});
    EXPECT_FALSE(e.shield->col->enabled()) << "a shield starts lowered";
    e.shield->col->SetEnabled(true);
    const float full = e.enemy->currentHealth();
    ui().kickButton->onClick.Invoke();
    Seconds(0.7f);
    EXPECT_TRUE(e.enemy->defenseBroken);
    EXPECT_FLOAT_EQ(e.enemy->currentHealth(), full) << "a kick does no damage";
    EXPECT_EQ(e.anim->CurrentStateName(0), "Kicked");
    EXPECT_EQ(enemyClips.back(), EnemyClip("Shield Hit"));
}

// The kick's events reach the animator's object; the relay there passes them to the foot.
TEST_F(Blows, TheKickAnimationSwitchesTheFootVolumeThroughTheRelay) {
    Open();
    SphereCollider& foot = *player().gameObject().Find("Foot")->GetComponent<SphereCollider>();
    EXPECT_FALSE(foot.enabled());
    std::vector<bool> onByFrame;
    player().Kick();
    for (int i = 0; i < 40; ++i) {
        Frame();
        onByFrame.push_back(foot.enabled());
    }
    int firstOn = -1, lastOn = -1;
    for (int i = 0; i < 40; ++i)
        if (onByFrame[static_cast<size_t>(i)]) {
            if (firstOn < 0) firstOn = i;
            lastOn = i;
        }
    ASSERT_GE(firstOn, 0) << "the foot was never live";
    EXPECT_NEAR((lastOn - firstOn + 1) * kDt, 0.3f * 0.7f, 2 * kDt);
    EXPECT_FALSE(foot.enabled());
}

TEST_F(Blows, AnAttackFiredWhileDefendingKeepsTheSwordOff) {
    Open();
    Player& p = player();
    Enemy& enemy = AddEnemy({0.35f, 0, 1.5f}, false);
    const float full = enemy.currentHealth();
    p.defend = true;
    Frame();
    TapAttack();
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_FALSE(p.weapon->col->enabled()) << "frame " << i;
    }
    EXPECT_EQ(counter().attacks, 1) << "the attack still fired";
    EXPECT_FLOAT_EQ(enemy.currentHealth(), full);
}

}  // namespace
}  // namespace dh::testing
