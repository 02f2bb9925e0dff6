#include "anim_fixture.h"

namespace dh::testing {
namespace {

using AnimatorTransitionTest = AnimFixture;

TEST_F(AnimatorTransitionTest, ATriggerIsUsedByOneTransitionAndWaitsUntilOneTakesIt) {
    Animator& a = Make(R"({
      "parameters": {"Go": "trigger", "Back": "trigger"},
      "layers": [
        {"name": "Base", "defaultState": "A", "states": {
          "A": {"length": 1, "loop": true, "transitions": [{"to": "B", "when": ["Go"]}]},
          "B": {"length": 1, "loop": true, "transitions": [{"to": "A", "when": ["Back"]}]}}},
        {"name": "Upper", "defaultState": "X", "states": {
          "X": {"length": 1, "loop": true, "transitions": [{"to": "Y", "when": ["Go"]}]},
          "Y": {"length": 1, "loop": true}}}
      ]})");

    a.SetTrigger("Go");
    Frames(1, 0.1f);
    EXPECT_TRUE(a.IsInState(0, "B"));
    EXPECT_TRUE(a.IsInState(1, "X")) << "the base layer used the trigger up";
    EXPECT_FALSE(a.GetBool("Go"));

    // Nothing in B tests Go, so the upper layer gets this one.
    a.SetTrigger("Go");
    Frames(1, 0.1f);
    EXPECT_TRUE(a.IsInState(0, "B"));
    EXPECT_TRUE(a.IsInState(1, "Y"));

    // No current state tests Go now: it stays set, and B -> A -> B takes it two frames later.
    a.SetTrigger("Go");
    Frames(3, 0.1f);
    EXPECT_TRUE(a.GetBool("Go"));
    a.SetTrigger("Back");
    Frames(1, 0.1f);
    EXPECT_TRUE(a.IsInState(0, "A"));
    EXPECT_TRUE(a.GetBool("Go"));
    Frames(1, 0.1f);
    EXPECT_TRUE(a.IsInState(0, "B"));
    EXPECT_FALSE(a.GetBool("Go"));

    a.SetTrigger("Back");
    a.ResetTrigger("Back");
    Frames(1, 0.1f);
    EXPECT_TRUE(a.IsInState(0, "B"));
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForThePointAndLoopsOfferItOncePerPass) {
    Animator& a = Make(R"({
      "parameters": {"Ready": "bool"},
      "layers": [{"name": "Base", "defaultState": "Swing", "states": {
        "Swing": {"length": 1, "transitions": [{"to": "Rest", "when": ["Ready"], "exitTime": 0.75}]},
        "Rest": {"length": 1, "loop": true, "transitions": [{"to": "Done", "when": ["Ready"], "exitTime": 0.5}]},
        "Done": {"length": 1}}}]})");

    // A state that does not loop: the exit point stays open once reached.
    Frames(3, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Swing")) << "at the exit point, but not ready";
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.0f);
    a.SetBool("Ready", true);
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Rest"));

    // A loop: ready all along, but the exit point 0.5 comes only once per pass.
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Rest"));
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Done"));

    // A missed exit point waits for the next pass.
    a.Play("Rest");
    a.SetBool("Ready", false);
    Frames(3, 0.25f);  // passes 0.5 while not ready
    a.SetBool("Ready", true);
    Frames(2, 0.25f);  // 1.0 and 1.25: no exit point crossed
    EXPECT_TRUE(a.IsInState(0, "Rest"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 1.25f);
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Done"));
}

constexpr std::string_view kReactions = R"({
  "parameters": {"Hit": "trigger", "Dead": "trigger", "Stunned": "bool"},
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": {
      "Idle": {"length": 1, "loop": true},
      "Hit": {"length": 1, "transitions": [{"to": "Idle", "exitTime": 1}]},
      "Stun": {"length": 1, "loop": true, "callbacks": ["Count"], "transitions": [{"to": "Idle", "when": ["!Stunned"]}]},
      "Death": {"length": 1, "interruptible": false}
    },
    "anyState": [
      {"to": "Death", "when": ["Dead"], "canInterrupt": true},
      {"to": "Hit", "when": ["Hit"], "canTransitionToSelf": true},
      {"to": "Stun", "when": ["Stunned"]}
    ]}]})";

TEST_F(AnimatorTransitionTest, AnyStateTransitionsReEnterTheCurrentStateOnlyWhenAllowed) {
    Animator& a = Make(kReactions);
    int stunEntries = 0;
    a.AddStateCallback("Count", {.enter = [&](const Animator::StateContext&) { ++stunEntries; }});

    a.SetTrigger("Hit");
    Frames(2, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Hit"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.25f);
    a.SetTrigger("Hit");
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Hit"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 0.0f) << "restarted";

    // A held bool would re-enter its state on every frame if self-transitions were allowed.
    a.SetBool("Stunned", true);
    Frames(5, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Stun"));
    EXPECT_EQ(stunEntries, 1);
}

TEST_F(AnimatorTransitionTest, AStateThatCannotBeInterruptedYieldsOnlyToInterruptingTransitions) {
    Animator& a = Make(kReactions);
    a.AddStateCallback("Count", {});
    // A fatal blow sets both; the first listed any-state transition wins.
    a.SetTrigger("Dead");
    a.SetTrigger("Hit");
    Frames(1, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Death"));
    a.SetBool("Stunned", true);
    Frames(8, 0.25f);
    EXPECT_TRUE(a.IsInState(0, "Death"));
    EXPECT_TRUE(a.GetBool("Hit")) << "never taken";
    EXPECT_FLOAT_EQ(a.NormalizedTime(0), 2.0f) << "a state that does not loop runs on past 1";
}

// A layer with nothing ready stops looking until something changes; each way of changing
// something must make it look again on the next step.
TEST_F(AnimatorTransitionTest, AWaitingStateNoticesEveryKindOfChangeOnTheNextStep) {
    struct Case {
        const char* name;
        void (*change)(Animator&);
        const char* expected;
    };
    const Case cases[] = {
        {"int", [](Animator& a) { a.SetInteger("Count", 2); }, "ByInt"},
        {"float", [](Animator& a) { a.SetFloat("Speed", 0.75f); }, "ByFloat"},
        {"bool", [](Animator& a) { a.SetBool("Armed", true); }, "ByBool"},
        {"trigger", [](Animator& a) { a.SetTrigger("Go"); }, "ByTrigger"},
        // A played state's own transitions hold already.
        {"play", [](Animator& a) { a.Play("Hold"); }, "Released"},
        // Setting a value a layer already has changes nothing: still waiting.
        {"same value",
         [](Animator& a) {
             a.SetInteger("Count", 0);
             a.SetBool("Armed", false);
         },
         "Wait"},
    };
    // Waiting in a loop, and in a state that does not loop and is far from its exit time.
    for (const char* waiting : {"Wait", "Brace"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(waiting) + ", " + c.name);
            Animator& a = Make(R"({
              "parameters": {"Count": "int", "Speed": "float", "Armed": "bool", "Go": "trigger"},
              "layers": [{"name": "Base", "defaultState": "Wait", "states": {
                "Wait": {"length": 1, "loop": true, "transitions": [
                  {"to": "ByInt", "when": ["Count == 2"]}, {"to": "ByFloat", "when": ["Speed > 0.5"]},
                  {"to": "ByBool", "when": ["Armed"]}, {"to": "ByTrigger", "when": ["Go"]}]},
                "Brace": {"length": 1, "transitions": [
                  {"to": "Timeout", "exitTime": 0.9}, {"to": "ByInt", "when": ["Count == 2"]},
                  {"to": "ByFloat", "when": ["Speed > 0.5"]}, {"to": "ByBool", "when": ["Armed"]},
                  {"to": "ByTrigger", "when": ["Go"]}]},
                "Hold": {"length": 1, "loop": true, "transitions": [{"to": "Released", "when": ["!Armed"]}]},
                "ByInt": {"length": 1}, "ByFloat": {"length": 1}, "ByBool": {"length": 1},
                "ByTrigger": {"length": 1}, "Released": {"length": 1}, "Timeout": {"length": 1}}}]})");
            Frames(1, 0.1f);
            a.Play(waiting);
            Frames(3, 0.1f);
            ASSERT_EQ(a.CurrentStateName(0), waiting);
            c.change(a);
            Frames(1, 0.1f);
            EXPECT_EQ(a.CurrentStateName(0), std::string_view(c.expected) == "Wait" ? waiting : c.expected);
        }
    // Left alone, the state that does not loop still leaves at its exit time.
    Animator& a = Make(R"({"layers": [{"name": "Base", "defaultState": "Brace", "states": {
      "Brace": {"length": 1, "transitions": [{"to": "Timeout", "exitTime": 0.9}]},
      "Timeout": {"length": 1}}}]})");
    Frames(8, 0.1f);
    EXPECT_EQ(a.CurrentStateName(0), "Brace");
    Frames(2, 0.1f);
    EXPECT_EQ(a.CurrentStateName(0), "Timeout");
}

}  // namespace
}  // namespace dh::testing
