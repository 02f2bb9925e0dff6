// The combo: the check table applied to every state and count, whole combos played through the
// real animation graph from button taps, and the two state callbacks that end a hanging combo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player_fixture.h"

namespace dh::testing {
namespace {

// One row of the check: the state the animator is in, what was booked and whether the player can
// pay for a step, and what the check leaves behind.
struct CheckCase {
    const char* state;
    int clicks;
    bool canPay;
    int attackAfter;
    int clicksAfter;
    bool canClickAfter;
    int paid;  // steps paid by the check
};
// Test lists show the case, not a dump of its bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.state << "_" << c.clicks << (c.canPay ? "_paid" : "_short");
}

class ComboCheck : public PlayerFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ComboCheck, AppliesTheFirstMatchingRule) {
    const CheckCase& c = GetParam();
    Open();
    Player& p = player();
    p.maxStamina = 0;  // nothing restores stamina during the check
    const float start = c.canPay ? 5 * p.staminaCost : p.staminaCost / 2;
    p.currentStamina = start;
    anim().Play(c.state, 0);
    const std::string state = c.state;
    const int before = state == "Attack1" ? 1 : state == "Attack2" ? 2 : state == "Attack3" ? 3 : 0;
    anim().SetInteger("Attack", before);
    combo().clicksCount = c.clicks;
    combo().canClick = true;

    combo().CheckCombo();

    EXPECT_EQ(anim().GetInteger("Attack"), c.attackAfter);
    EXPECT_EQ(combo().clicksCount, c.clicksAfter);
    EXPECT_EQ(combo().canClick, c.canClickAfter);
    EXPECT_FLOAT_EQ(p.currentStamina, start - static_cast<float>(c.paid) * p.staminaCost);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ComboCheck,
    ::testing::Values(
        // One tap: step 1's check ends the combo, whatever the stamina.
        CheckCase{"Attack1", 1, true, 0, 0, true, 0}, CheckCase{"Attack1", 1, false, 0, 0, true, 0},
        // A booked step 2 is paid and played.
        CheckCase{"Attack1", 2, true, 2, 2, true, 1}, CheckCase{"Attack1", 3, true, 2, 3, true, 1},
        // Booked but not payable: nothing changes but canClick; the callbacks end it later.
        CheckCase{"Attack1", 2, false, 1, 2, false, 0}, CheckCase{"Attack2", 2, true, 0, 0, true, 0},
        CheckCase{"Attack2", 3, true, 3, 3, true, 1}, CheckCase{"Attack2", 4, true, 3, 4, true, 1},
        CheckCase{"Attack2", 3, false, 2, 3, false, 0},
        // Step 3 always ends the combo.
        CheckCase{"Attack3", 3, true, 0, 0, true, 0}, CheckCase{"Attack3", 5, false, 0, 0, true, 0},
        // A check from any other state only closes booking.
        CheckCase{"Idle", 2, true, 0, 2, false, 0}),
    [](const ::testing::TestParamInfo<CheckCase>& row) {
        const CheckCase& c = row.param;
        return std::string(c.state) + "_" + std::to_string(c.clicks) + (c.canPay ? "_paid" : "_short");
    });

using ComboStart = PlayerFixture;

TEST_F(ComboStart, ATapWithoutStaminaChangesNothingButKeepsTheAttackPending) {
    Open();
    Player& p = player();
    p.currentStamina = p.staminaCost - 0.5f;
    TapAttack();
    EXPECT_EQ(combo().clicksCount, 0);
    EXPECT_EQ(anim().GetInteger("Attack"), 0);
    EXPECT_TRUE(combo().canClick);
    EXPECT_TRUE(p.attack);
}

TEST_F(ComboStart, ATapWhileBookingIsClosedRestartsStepOneOnlyFromACountOfOneOrNone) {
    Open();
    Player& p = player();
    p.maxStamina = 0;
    p.currentStamina = 10 * p.staminaCost;
    combo().canClick = false;

    combo().clicksCount = 0;
    combo().StartCombo();
    EXPECT_EQ(combo().clicksCount, 1);
    EXPECT_EQ(anim().GetInteger("Attack"), 1);
    EXPECT_FLOAT_EQ(p.currentStamina, 9 * p.staminaCost);

    // Count 1 again: step 1 is set and paid once more.
    anim().SetInteger("Attack", 0);
    combo().StartCombo();
    EXPECT_EQ(anim().GetInteger("Attack"), 1);
    EXPECT_FLOAT_EQ(p.currentStamina, 8 * p.staminaCost);

    combo().clicksCount = 2;
    anim().SetInteger("Attack", 2);
    combo().StartCombo();
    EXPECT_EQ(combo().clicksCount, 2);
    EXPECT_EQ(anim().GetInteger("Attack"), 2);
    EXPECT_FLOAT_EQ(p.currentStamina, 8 * p.staminaCost);
}

// Whole combos from taps on the attack button, played by the shipped graph. The states come from
// the player's "state" trace records.
struct PlayCase {
    const char* name;
    std::vector<float> taps;  // seconds after the first tap
    std::vector<std::string> states;
    int paid;
};
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class ComboPlay : public PlayerFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ComboPlay, PlaysTheBookedStepsAndPaysForEach) {
    const PlayCase& c = GetParam();
    std::vector<std::string> seen;
    world.trace().SetSink([&](const Trace::Record& r) {
        if (r["type"] == "state" && r["object"] == "Player") seen.push_back(r["to"].get<std::string>());
    });
    Open();
    Player& p = player();
    p.maxStamina = 0;  // no restoring: every payment shows
    const float start = 10 * p.staminaCost;
    p.currentStamina = start;

    float t = 0;
    for (float tap : c.taps) {
        for (; t + PlayerFixture::kDt / 2 < tap; t += PlayerFixture::kDt) Frame();
        TapAttack();
    }
    Seconds(4);

    EXPECT_EQ(seen, c.states);
    EXPECT_FLOAT_EQ(p.currentStamina, start - static_cast<float>(c.paid) * p.staminaCost);
    EXPECT_EQ(anim().GetInteger("Attack"), 0);
    EXPECT_EQ(combo().clicksCount, 0);
    EXPECT_TRUE(combo().canClick);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ComboPlay,
    ::testing::Values(
        PlayCase{"OneTap", {0}, {"Attack1", "Idle"}, 1},
        PlayCase{"TwoTaps", {0, 0.2f}, {"Attack1", "Attack2", "Idle"}, 2},
        PlayCase{"ThreeTapsDuringStepOne", {0, 0.2f, 0.3f}, {"Attack1", "Attack2", "Attack3", "Idle"}, 3},
        PlayCase{"ThirdTapDuringStepTwo", {0, 0.2f, 0.8f}, {"Attack1", "Attack2", "Attack3", "Idle"}, 3},
        // A tap after step 1's check starts a new combo once step 1 has ended.
        PlayCase{"TapAfterTheCheck", {0, 0.65f}, {"Attack1", "Idle", "Attack1", "Idle"}, 2}),
    [](const ::testing::TestParamInfo<PlayCase>& row) { return std::string(row.param.name); });

using ComboEnds = PlayerFixture;

TEST_F(ComboEnds, ABookedStepThatCannotBePaidHoldsUntilTheStateCallbackEndsIt) {
    Open();
    Player& p = player();
    p.maxStamina = 0;
    p.currentStamina = 2 * p.staminaCost;  // enough for two steps, and three are booked
    TapAttack();
    Seconds(0.1f);
    TapAttack();
    TapAttack();
    ASSERT_EQ(combo().clicksCount, 3);
    while (State() != "Attack2") Frame();
    EXPECT_FLOAT_EQ(p.currentStamina, 0);

    const float length = anim().CurrentStateLength(0);
    Seconds(length);  // past step 2's check, which cannot pay for step 3
    EXPECT_EQ(State(), "Attack2");
    EXPECT_EQ(anim().GetInteger("Attack"), 2);
    EXPECT_EQ(combo().clicksCount, 3);
    EXPECT_FALSE(combo().canClick);

    Seconds(0.5f);  // the callback's grace after the state's length
    Frames(2);
    EXPECT_EQ(anim().GetInteger("Attack"), 0);
    EXPECT_EQ(combo().clicksCount, 0);
    Frames(2);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(ComboEnds, AHitDuringStepTwoEndsTheComboButLeavesCanClick) {
    Open();
    Player& p = player();
    p.maxStamina = 0;
    p.currentStamina = 10 * p.staminaCost;
    TapAttack();
    Seconds(0.1f);
    TapAttack();
    Seconds(0.7f);
    ASSERT_EQ(State(), "Attack2");
    ASSERT_TRUE(combo().canClick);

    p.TakeDamage(1);
    EXPECT_EQ(anim().GetInteger("Attack"), 0);
    EXPECT_EQ(combo().clicksCount, 0);
    EXPECT_TRUE(combo().canClick);
    Frame();
    EXPECT_EQ(State(), "Hit");
}

TEST_F(ComboEnds, EnteringAResetVarsStateEndsTheComboAtOnce) {
    Open();
    combo().clicksCount = 2;
    anim().SetInteger("Attack", 2);
    anim().Play("Kick", 0);
    EXPECT_EQ(anim().GetInteger("Attack"), 0);
    EXPECT_EQ(combo().clicksCount, 0);
}

}  // namespace
}  // namespace dh::testing
