/*
 * Checks how JSON text becomes an AnimatorGraph, and how bad text is refused. One test parses a
 * graph that uses many features of the format and reads the result back, including defaults,
 * indices and converted times. The other feeds Parse a table of broken graphs, many of them built
 * by WithStateA around a single faulty state, and compares the file, field and expectation carried
 * by the AssetError. Parse takes the text directly, so the file name passed along serves only as a
 * label and nothing is read from disk.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/anim/animator_graph.h"
#include "platform/assets/asset_error.h"

namespace dh {
namespace {

TEST(AnimatorGraphTest, ReadsEveryPartOfTheFormat) {
    AnimatorGraph g = AnimatorGraph::Parse(R"({
      "parameters": {"Attack": {"type": "int", "default": 2}, "Speed": {"type": "float", "default": 0.5},
                     "Move": "bool", "Hit": "trigger"},
      "layers": [{
        "name": "Base", "defaultState": "Run",
        "states": {
          "Idle": {"length": 2, "loop": true, "callbacks": ["Reset"]},
          "Run": {"length": 0.5, "speed": 2, "interruptible": false,
                  "rootMotion": {"velocity": [0, 0, 3], "from": 0.25},
                  "events": [{"at": 0.5, "call": "Late"}, {"atSeconds": 0.125, "call": "Early"}],
                  "callbacks": ["Reset", "Other"],
                  "transitions": [{"to": "Idle", "when": ["!Move", "Attack != 1", "Speed < 0.25"], "exitTime": 0.75}]}
        },
        "anyState": [{"to": "Idle", "when": ["Hit"], "canInterrupt": true, "canTransitionToSelf": true}]
      }]
    })",
                                           "anim/full.json");

    // Stops the test here on a wrong count, before the indexing below. Parameters keep the order
    // in which they are written: index 1 is Speed and index 3 is Hit, whereas sorting by name
    // would put Hit at 1.
    ASSERT_EQ(g.parameters().size(), 4u);
    EXPECT_EQ(g.parameters()[0].defaultValue.intValue, 2);
    EXPECT_EQ(g.parameters()[1].defaultValue.floatValue, 0.5f);
    EXPECT_EQ(g.parameters()[3].type, ParameterType::Trigger);

    const AnimatorLayer& layer = g.layers().at(0);
    // `defaultState` is an index into `states`. Run is listed second, so a loader that simply took
    // the first state would fail here.
    EXPECT_EQ(layer.states[layer.defaultState].name, "Run");
    const AnimatorState& run = layer.states[1];
    EXPECT_FALSE(run.interruptible);
    EXPECT_EQ(run.rootMotion.from, 0.25f);
    // The JSON gives only "from"; a missing "to" means the end of the pass.
    EXPECT_EQ(run.rootMotion.to, 1.0f);
    // Events are kept in time order, in seconds.
    ASSERT_EQ(run.events.size(), 2u);
    // Early is written second but comes first, at 0.125 s.
    EXPECT_EQ(run.events[0].operation, "Early");
    // "at" is a fraction of the length: 0.5 of 0.5 s gives 0.25 s. The state's speed of 2 does not
    // enter into it.
    EXPECT_EQ(run.events[1].time, 0.25f);
    // Callback names are shared between states.
    EXPECT_EQ(g.callbackNames().size(), 2u);
    // Both entries stand for "Reset". Three mentions in the JSON yield two names, because the
    // repeated one is stored once.
    EXPECT_EQ(run.callbacks[0], layer.states[0].callbacks[0]);

    const AnimatorTransition& t = run.transitions.at(0);
    // The target name is resolved to a state index while loading; Idle is state 0.
    EXPECT_EQ(t.target, 0);
    EXPECT_EQ(t.exitTime, 0.75f);
    ASSERT_EQ(t.conditions.size(), 3u);
    // The leading "!" turns into a test of its own, so no separate negation flag has to be looked
    // at.
    EXPECT_EQ(t.conditions[0].test, ConditionTest::IsFalse);
    EXPECT_EQ(t.conditions[1].test, ConditionTest::NotEquals);
    EXPECT_EQ(t.conditions[2].test, ConditionTest::FloatLess);
    EXPECT_TRUE(layer.anyState.at(0).canTransitionToSelf);
}

// A graph with state A under test, a plain state B and the usual parameters.
std::string WithStateA(std::string_view stateA, std::string_view layerExtra = "") {
    // Both arguments are pasted in as raw JSON. `stateA` becomes the whole value of "A", while
    // `layerExtra` lands after the closing brace of "states" and must therefore bring its own
    // leading comma, as in `, "anyState": [...]`.
    return R"({"parameters": {"Attack": "int", "Move": "bool", "Speed": "float", "Hit": "trigger"},
               "layers": [{"name": "Base", "defaultState": "A",
                           "states": {"A": )" +
           std::string(stateA) + R"(, "B": {"length": 1}})" + std::string(layerExtra) + "}]}";
}

// One broken graph and the error it must cause. `field` has to match exactly, while `expected`
// only has to occur somewhere in the error's text, so wording around it may change.
struct BadGraph {
    std::string json;
    std::string field;
    std::string expected;  // a fragment of the expectation
};

TEST(AnimatorGraphTest, MalformedGraphsNameFileFieldAndExpectation) {
    // Path of the first transition of state A, the prefix shared by the transition cases.
    const std::string t0 = "layers[0].states.A.transitions[0]";
    // Each entry has one fault, so the reported field is unambiguous. Some rules show only here: a
    // transition with neither "when" nor "exitTime" is reported on the transition itself,
    // `canTransitionToSelf` is unknown outside "anyState", and `atSeconds` is checked against the
    // length, so 2 in a state of length 1 falls outside 0..1. An event with no time at all is
    // reported under "at".
    const BadGraph cases[] = {
        {WithStateA(R"({"length": 1, "transitions": [{"to": "Atack2", "when": ["Move"]}]})"), t0 + ".to",
         "state in layer \"Base\" (found \"Atack2\")"},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": ["Atack == 2"]}]})"),
         t0 + ".when[0]", "unknown parameter \"Atack\""},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": ["Move == 2"]}]})"), t0 + ".when[0]",
         "for bool parameter \"Move\""},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": ["Speed == 1"]}]})"),
         t0 + ".when[0]", "for float parameter \"Speed\""},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": ["Attack"]}]})"), t0 + ".when[0]",
         "for int parameter \"Attack\""},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": ["Attack == two"]}]})"),
         t0 + ".when[0]", "\"Attack == 1\""},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B", "when": [2]}]})"), t0 + ".when[0]",
         "a string"},
        {WithStateA(R"({"length": 1, "transitions": [{"to": "B"}]})"), t0, "\"exitTime\""},
        {WithStateA(
             R"({"length": 1, "transitions": [{"to": "B", "exitTime": 1, "canTransitionToSelf": true}]})"),
         t0 + ".canTransitionToSelf", "unknown field"},
        {WithStateA(R"({"loop": true})"), "layers[0].states.A.length", "(missing)"},
        {WithStateA(R"({"length": 0})"), "layers[0].states.A.length", "a number >= 0.001"},
        {WithStateA(R"({"lenght": 1})"), "layers[0].states.A.lenght", "unknown field"},
        {WithStateA(R"({"length": 1, "loop": "yes"})"), "layers[0].states.A.loop", "true or false"},
        {WithStateA(R"({"length": 1, "events": [{"at": 1.5, "call": "Ping"}]})"),
         "layers[0].states.A.events[0].at", "0..1"},
        {WithStateA(R"({"length": 1, "events": [{"atSeconds": 2, "call": "Ping"}]})"),
         "layers[0].states.A.events[0].atSeconds", "0..1"},
        {WithStateA(R"({"length": 1, "events": [{"call": "Ping"}]})"), "layers[0].states.A.events[0].at",
         "(missing"},
        {WithStateA(R"({"length": 1, "events": [{"at": 0.5}]})"), "layers[0].states.A.events[0].call",
         "(missing)"},
        {WithStateA(R"({"length": 1, "rootMotion": {"velocity": [0, 0, 1], "from": 0.5, "to": 0.5}})"),
         "layers[0].states.A.rootMotion.to", "after \"from\""},
        {WithStateA(R"({"length": 1, "rootMotion": {"velocity": [0, 1]}})"),
         "layers[0].states.A.rootMotion.velocity", "[x, y, z]"},
        {WithStateA(R"({"length": 1})", R"(, "anyState": [{"to": "C", "when": ["Hit"]}])"),
         "layers[0].anyState[0].to", "found \"C\""},
        {R"({"parameters": {"Attack": "integer"}, "layers": []})", "parameters.Attack", "\"int\", \"float\""},
        {R"({"parameters": {"Hit": {"type": "trigger", "default": true}}, "layers": []})",
         "parameters.Hit.default", "no default"},
        {R"({"parameters": {"Attack": {"type": "int", "default": 1.5}}, "layers": []})",
         "parameters.Attack.default", "an integer"},
        {R"({"parameters": {"Move Fast": "bool"}, "layers": []})", "parameters.Move Fast", "letters, digits"},
        {R"({"layers": []})", "layers", "at least one layer"},
        {R"({"parameters": {}})", "layers", "(missing)"},
        {R"({"layers": [{"name": "Base", "defaultState": "Idel", "states": {"Idle": {"length": 1}}}]})",
         "layers[0].defaultState", "found \"Idel\""},
        {R"({"layers": [{"name": "Base", "defaultState": "A", "states": {}}]})", "layers[0].states",
         "at least one state"},
        {R"({"layers": [{"name": "Base", "defaultState": "A", "states": {"A": {"length": 1}}},
                        {"name": "Base", "defaultState": "A", "states": {"A": {"length": 1}}}]})",
         "layers[1].name", "no other layer"},
    };
    for (const BadGraph& c : cases) {
        // Adds the JSON to any failure in this pass, which tells the table's entries apart.
        SCOPED_TRACE(c.json);
        try {
            AnimatorGraph::Parse(c.json, "anim/bad.json");
            // Reached only if Parse returned, meaning the broken graph was accepted.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), "anim/bad.json");
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace dh
