// The behaviour states in a battle: the places on the half circle around the player, the time
// line of one attack, and the slow motion that attacks and deaths schedule.

#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <numbers>

#include "enemy_fixture.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/capsule_collider.h"
#include "player/weapon.h"

namespace dh::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(HalfCircle, RosterPlacesSpreadFromPiDownToPiOverN) {
    struct Case {
        int index, count;
        float theta;
    };
    const Case cases[] = {
        {0, 4, kPi},     {1, 4, 3 * kPi / 4}, {2, 4, kPi / 2},
        {3, 4, kPi / 4}, {0, 1, kPi},  // a lone enemy heads for the player's -x side
        {0, 0, kPi},                   // outside the roster: the first place, not a division by 0
    };
    const Vec3 center{2, 0.5f, -3};
    const float radius = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " of " << c.count);
        const Vec3 place = RunToTarget::PlaceAround(center, radius, c.index, c.count);
        EXPECT_NEAR(place.x, center.x + radius * std::cos(c.theta), 1e-5f);
        EXPECT_FLOAT_EQ(place.y, center.y);
        EXPECT_NEAR(place.z, center.z + radius * std::sin(c.theta), 1e-5f);
    }
}

using EnemyStatesInBattle = EnemyFixture;

TEST_F(EnemyStatesInBattle, RunningEnemiesHeadForTheirPlacesWhichShiftWhenTheRosterShrinks) {
    levels = {{4}};
    OpenBattle();
    for (size_t i = 0; i < 4; ++i) ReadyToAct(E(i));  // spawned out of range: they run
    Frames(2);
    auto expectPlaces = [this](int count) {
        for (int i = 0; i < count; ++i) {
            Enemy& e = E(static_cast<size_t>(i));
            ASSERT_EQ(State(e), "RunToTarget");
            const float radius = S(e).runToTarget.radiusAroundTarget;
            EXPECT_GE(radius, 1.5f);
            EXPECT_LT(radius, Enemy::kAttackReach);  // a place the enemy can attack from
            const Vec3 expected = RunToTarget::PlaceAround(playerAt, radius, i, count);
            EXPECT_NEAR(Distance(e.agent->destination(), expected), 0, 1e-4f) << "index " << i;
        }
    };
    expectPlaces(4);
    E(0).TakeDamage(kind.maxHealth);
    Frame();
    expectPlaces(3);
}

// The place radius spreads evenly over the part of [1.5, 2.5] from which an enemy can still
// attack: no ring holds a crowd of enemies, and no place lies out of reach.
TEST_F(EnemyStatesInBattle, PlaceRadiiSpreadEvenlyOverTheReachableRange) {
    OpenBattle();
    RunToTarget& run = S(E(0)).runToTarget;
    constexpr int kDraws = 2000;
    const float top = Enemy::kAttackReach - 0.1f;
    int atTop = 0;
    float lowest = 10, highest = 0;
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        run.OnEnter();
        const float r = run.radiusAroundTarget;
        ASSERT_GE(r, 1.5f);
        ASSERT_LE(r, top);
        atTop += r == top ? 1 : 0;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        sum += r;
    }
    EXPECT_LT(atTop, kDraws / 100) << "drawn radii piled up on the top ring";
    EXPECT_LT(lowest, 1.52f);
    EXPECT_GT(highest, top - 0.02f);
    EXPECT_NEAR(sum / kDraws, (1.5 + top) / 2, 0.02);
}

TEST_F(EnemyStatesInBattle, AnAttackWarnsThenStrikesItsComboOnceAndEndsOnTime) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    ReadyToAct(e);
    Frame();
    ASSERT_EQ(State(e), "Attack");
    const Attack& attack = S(e).attack;
    const int count = attack.attackCount;
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 3);
    EXPECT_FLOAT_EQ(attack.attackTime + kDt, count * 1.5f + 1.0f);  // one tick already ran
    EXPECT_TRUE(e.attackWarnSign->activeSelf());
    EXPECT_TRUE(e.isAttacking);
    EXPECT_FALSE(e.agent->enabled());

    Animator& anim = *e.animator();
    const double entered = world.time().time() - kDt;
    double requestedAt = -1;
    int requests = 0;
    int strikes = 0;
    std::string_view lastAnim = anim.CurrentStateName(0);
    int previous = 0;
    while (State(e) == "Attack" && world.time().time() - entered < 10) {
        Frame();
        const int now = anim.GetInteger("Attack");
        if (now != 0 && previous == 0) {
            ++requests;
            requestedAt = world.time().time() - entered;
            EXPECT_EQ(now, count);
        }
        previous = now;
        const std::string_view current = anim.CurrentStateName(0);
        if (current != lastAnim && current.starts_with("Strike")) ++strikes;
        lastAnim = current;
    }
    const double lasted = world.time().time() - entered;
    EXPECT_EQ(requests, 1);
    // Asked on the first tick after the 1 s warning, and played as that many strikes.
    EXPECT_GE(requestedAt, Attack::kWarningSeconds);
    EXPECT_LE(requestedAt, Attack::kWarningSeconds + 2.5 * kDt);  // timers sum frame by frame
    EXPECT_EQ(strikes, count);
    EXPECT_NEAR(lasted, count * 1.5 + 1.0, 2 * kDt);
    EXPECT_EQ(State(e), "Idle");
    EXPECT_FALSE(e.attackWarnSign->activeSelf());
    EXPECT_FALSE(e.isAttacking);
    EXPECT_FALSE(e.weapon->col->enabled());
}

TEST_F(EnemyStatesInBattle, AnAttackLeftEarlyCleansUpButItsSlowMotionStillRuns) {
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    ReadyToAct(e);
    Frame();
    ASSERT_EQ(State(e), "Attack");
    GameSeconds(0.3);
    player().transform().SetPosition({0, 0, -20});
    Frame();
    EXPECT_EQ(State(e), "Idle");
    EXPECT_FALSE(e.attackWarnSign->activeSelf());
    EXPECT_FALSE(e.isAttacking);
    EXPECT_EQ(e.animator()->GetInteger("Attack"), 0);  // no combo was asked for
    GameSeconds(1.0);
    EXPECT_LT(world.time().timeScale(), 1.0f);
}

// The game-time delays, after entering the state, at which the slow motion begins and the return
// to normal begins; and that the time scale ends back at 1.
struct SlowMotionCase {
    const char* state;
    double slowsAt, recoversAt;
};
// Test lists show the case by name, not as a dump of its bytes.
void PrintTo(const SlowMotionCase& c, std::ostream* os) {
    *os << c.state;
}

class SlowMotion : public EnemyFixture, public ::testing::WithParamInterface<SlowMotionCase> {};

TEST_P(SlowMotion, StartsAndRecoversOnSchedule) {
    const SlowMotionCase& c = GetParam();
    OpenBattle();
    Enemy& e = E(0);
    PlaceAt(e, 2);
    if (std::string_view(c.state) == "Attack")
        ReadyToAct(e);
    else
        e.TakeDamage(kind.maxHealth);
    Frame();
    ASSERT_EQ(State(e), c.state);
    const double entered = world.time().time() - kDt;
    double slowedAt = -1, recoveringAt = -1;
    float last = world.time().timeScale();
    while (world.time().time() - entered < 4) {
        Frame();
        const float ts = world.time().timeScale();
        const double since = world.time().time() - entered;
        if (slowedAt < 0 && ts < 1) slowedAt = since;
        if (slowedAt >= 0 && recoveringAt < 0 && ts > last) recoveringAt = since;
        last = ts;
    }
    // The pull works at the first fixed step after the delayed call, which runs in the first frame
    // after its delay.
    const double slack = 3 * kDt;
    EXPECT_GE(slowedAt, c.slowsAt);
    EXPECT_LE(slowedAt, c.slowsAt + slack);
    EXPECT_GE(recoveringAt, c.recoversAt);
    EXPECT_LE(recoveringAt, c.recoversAt + slack);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EnemyStatesInBattle, SlowMotion,
                         ::testing::Values(SlowMotionCase{"Attack", 1.0, 1.4},
                                           SlowMotionCase{"Die", 0.2, 1.0}),
                         [](const auto& param) { return std::string(param.param.state); });

}  // namespace
}  // namespace dh::testing
