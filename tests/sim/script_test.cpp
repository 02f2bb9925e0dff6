/*
 * Checks how script text becomes a list of timed actions, and how text that breaks the rules is
 * refused. Both tests call ParseScript on literals, with no world or scene, so they cover only
 * what can be known before a run. The name passed beside the text is what each error message
 * starts with.
 */
#include <gtest/gtest.h>

#include "sim/script.h"

namespace dh::sim {
namespace {

TEST(Script, ParsesEveryActionAndOrdersByTime) {
    auto actions = ParseScript(R"([
  {"t": 2.0, "action": "key", "key": "Z"},
  {"t": 0.5, "action": "joystick", "x": -1, "y": 0.5},
  {"t": 1.0, "action": "tap", "target": "pause"},
  {"t": 1.0, "action": "app-pause"},
  {"t": 3.0, "action": "debug", "kill": "all"},
  {"t": 3.5, "action": "debug", "kill": 2},
  {"t": 4.0, "action": "drag", "target": "joystick", "x": 40, "y": 0},
  {"t": 5.0, "action": "slider", "target": "setting:music-volume", "value": 30}
])",
                               "s.json");
    // Indexes follow time, not the order written: the key press at 2.0 s is the first entry but
    // comes out at index 3.
    ASSERT_EQ(actions.size(), 8u);
    EXPECT_EQ(actions[0].kind, ActionKind::Joystick);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_FLOAT_EQ(actions[0].x, -1);
    EXPECT_EQ(actions[1].target, "pause");  // stable among equal times
    EXPECT_EQ(actions[2].kind, ActionKind::AppPause);
    EXPECT_EQ(actions[3].key, "Z");
    EXPECT_TRUE(actions[4].killAll);
    EXPECT_EQ(actions[5].killIndex, 2);
    // The drag entry gives no seconds, so this is the default. Its x of 40 also shows that a drag
    // is not held to the joystick's -1..1.
    EXPECT_FLOAT_EQ(actions[6].seconds, 0.2f);
    EXPECT_EQ(actions[7].kind, ActionKind::Slider);
    EXPECT_EQ(actions[7].target, "setting:music-volume");
    EXPECT_FLOAT_EQ(actions[7].value, 30);
}

TEST(Script, BadLinesNameTheLineAndTheOffendingWord) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are compared whole, so a change of wording in the parser must be made here too. Two
    // cases differ in where a number fails: 1e400 does not fit a double and is refused as JSON,
    // while 1e39 is a valid double but beyond a float's 3.4e38, so the check on "x" refuses it.
    const Case cases[] = {
        {"[\n{\"t\": 1, \"action\": \"key\", \"key\": \"Z\"},\n{\"t\": 2, \"action\": \"jump\"}\n]",
         "s.json: line 3: unknown action \"jump\""},
        {"[\n  {\"action\": \"app-pause\"}\n]", "s.json: line 2: missing \"t\""},
        {"[{\"t\": \"soon\", \"action\": \"app-pause\"}]",
         "s.json: line 1: \"t\" must be a number, not \"soon\""},
        {"[\n\n{\"t\": 1, \"action\": \"joystick\", \"x\": 3, \"y\": 0}]",
         "s.json: line 3: \"x\" must be in -1..1, not 3"},
        {"[{\"t\": 1, \"action\": \"tap\"}]", "s.json: line 1: missing \"target\""},
        {"[{\"t\": 1, \"action\": \"slider\", \"target\": \"setting:stick-size\"}]",
         "s.json: line 1: missing \"value\""},
        {"[{\"t\": 1, \"action\": \"debug\", \"kill\": \"some\"}]",
         "s.json: line 1: \"kill\" must be \"all\" or a roster index, not \"some\""},
        {"[\n 7\n]",
         "s.json: line 2: an entry must be an object like {\"t\": 1.0, \"action\": \"key\"}, not 7"},
        {"{\"t\": 1}", "s.json: line 1: a script must be a JSON list of entries"},
        {"[\n{\"t\": 1, \"action\": \"key\" \"key\": \"Z\"}]",
         "s.json: line 2: not valid JSON at \"key\": unexpected string literal; expected '}'"},
        {"[\n{\"t\": 0, \"action\": \"app-pause\"},\n{\"t\": 1e400, \"action\": \"app-pause\"}]",
         "s.json: line 3: not valid JSON at \"1e400\": number beyond double range"},
        {"[{\"t\": 1, \"action\": \"drag\", \"target\": \"joystick\", \"x\": 1e39, \"y\": 0}]",
         "s.json: line 1: \"x\" is out of range, not 1e+39"},
    };
    for (const auto& c : cases) {
        try {
            ParseScript(c.text, "s.json");
            // Does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace dh::sim
