/*
 * Checks reading and writing animator parameters by name and through a reusable ParameterKey.
 * Small graphs differ only in the order and type of their parameters, so a write that lands in the
 * wrong slot shows up in the neighbouring value. Misuse is expected to leave values alone and to
 * log a single warning, which the tests count in the log.
 */
#include "anim_fixture.h"

namespace dh::testing {
namespace {

using AnimatorParameterTest = AnimFixture;

TEST_F(AnimatorParameterTest, ValuesStartAtTheirDefaultsAndMisusedNamesWarnOnceAndChangeNothing) {
    Animator& a = Make(R"({
      "parameters": {"Attack": {"type": "int", "default": 2}, "Speed": {"type": "float", "default": 1.5},
                     "Defense": "bool", "Hit": "trigger"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {"Idle": {"length": 1}}}]})");
    EXPECT_EQ(a.GetInteger("Attack"), 2);
    EXPECT_EQ(a.GetFloat("Speed"), 1.5f);

    a.SetTrigger("Hit");
    EXPECT_TRUE(a.GetBool("Hit")) << "a trigger reads as a bool";
    a.SetTrigger("Defense");  // a bool here, a trigger in other graphs
    a.SetTrigger("Defense");
    // The misspelling is deliberate. Each wrong call is made twice so that the counts below can
    // tell one warning from two.
    a.SetInteger("Atack", 3);
    a.SetInteger("Atack", 3);
    EXPECT_FALSE(a.GetBool("Defense"));
    EXPECT_EQ(a.GetInteger("Attack"), 2);
    EXPECT_EQ(LogLinesContaining("Animator on \"Fighter\": parameter \"Defense\" is a bool, not a trigger"),
              1);
    EXPECT_EQ(LogLinesContaining("Animator on \"Fighter\": no parameter \"Atack\""), 1);
}

// A key remembers where its parameter sits; another graph or another animator puts it elsewhere.
TEST_F(AnimatorParameterTest, AKeyFindsItsParameterAgainInEveryGraphAndAnimator) {
    constexpr std::string_view kSpeedSecond = R"({"parameters": {"Lean": "float", "Speed": "float"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {"Idle": {"length": 1}}}]})";
    constexpr std::string_view kSpeedFirst = R"({"parameters": {"Speed": "float", "Lean": "float"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {"Idle": {"length": 1}}}]})";
    constexpr std::string_view kSpeedAsInt = R"({"parameters": {"Lean": "float", "Speed": "int"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {"Idle": {"length": 1}}}]})";
    Animator& a = Make(kSpeedSecond);
    Animator& b = Make(kSpeedFirst, "Other");
    Animator::ParameterKey speed{"Speed"};

    // Speed sits at index 1 in `a` and at 0 in `b`. Going a, b, a makes the key change place
    // twice; a stale index would write into Lean, hence the checks that Lean stays 0.
    a.SetFloat(speed, 2);
    b.SetFloat(speed, 3);
    a.SetFloat(speed, 4);
    EXPECT_EQ(a.GetFloat("Speed"), 4.0f);
    EXPECT_EQ(a.GetFloat("Lean"), 0.0f);
    EXPECT_EQ(b.GetFloat("Speed"), 3.0f);
    EXPECT_EQ(b.GetFloat("Lean"), 0.0f);

    // The same animator now has Speed at index 0, so remembering the animator alone would not be
    // enough for the key.
    a.SetGraph(Graph(kSpeedFirst));
    a.SetFloat(speed, 5);
    EXPECT_EQ(a.GetFloat("Speed"), 5.0f);
    EXPECT_EQ(a.GetFloat("Lean"), 0.0f);

    // Of the wrong type in the new graph: a warning, once, and nothing set.
    a.SetGraph(Graph(kSpeedAsInt));
    a.SetFloat(speed, 6);
    a.SetFloat(speed, 6);
    // The key last found Speed at index 0, where this graph has the float Lean. A stale key would
    // pass a type check and put 6 there.
    EXPECT_EQ(a.GetFloat("Lean"), 0.0f);
    EXPECT_EQ(a.GetInteger("Speed"), 0);
    EXPECT_EQ(LogLinesContaining("parameter \"Speed\" is a int, not a float"), 1);
}

}  // namespace
}  // namespace dh::testing
