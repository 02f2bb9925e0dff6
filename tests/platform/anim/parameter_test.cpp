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
    a.SetInteger("Atack", 3);
    a.SetInteger("Atack", 3);
    EXPECT_FALSE(a.GetBool("Defense"));
    EXPECT_EQ(a.GetInteger("Attack"), 2);
    EXPECT_EQ(LogLinesContaining("Animator on \"Fighter\": parameter \"Defense\" is a bool, not a trigger"),
              1);
    EXPECT_EQ(LogLinesContaining("Animator on \"Fighter\": no parameter \"Atack\""), 1);
}

}  // namespace
}  // namespace dh::testing
