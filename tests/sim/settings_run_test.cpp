// A scripted run through the settings screen, from the menu and from a battle's pause panel:
// sliders set by taps on their tracks, switches tapped, and the saved keys in the summary.

#include <gtest/gtest.h>

#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

TEST(SettingsRun, MenuAndPausePanelSettingsAreSavedAsTheScriptSetsThem) {
    // One folder serves both cases; scripts and traces are named after the scene, so neither case
    // overwrites the other's files.
    ScratchDir dir;
    struct Case {
        const char* scene;
        std::string script;
        // The saved values expected after the run, with switches as 1 or 0. The Gameplay script
        // leaves both switches alone and so expects their defaults, 1 and 0.
        int musicVolume, stickSize, vibration, leftHanded;
    };
    // The last entries are at 2.5 and 2.0 s, inside the 3 s run. In the battle, settings are
    // opened from the pause panel, so the entries after 0.5 s must come due while the game is
    // paused.
    const Case cases[] = {
        {"Menu",
         R"([{"t": 0.5, "action": "tap", "target": "settings"},
             {"t": 1.0, "action": "slider", "target": "setting:music-volume", "value": 30},
             {"t": 1.2, "action": "slider", "target": "setting:stick-size", "value": 140},
             {"t": 1.5, "action": "tap", "target": "setting:vibration"},
             {"t": 2.0, "action": "tap", "target": "setting:left-handed"},
             {"t": 2.5, "action": "tap", "target": "settings-close"}])",
         30, 140, 0, 1},
        {"Gameplay",
         R"([{"t": 0.5, "action": "tap", "target": "pause"},
             {"t": 0.8, "action": "tap", "target": "settings"},
             {"t": 1.0, "action": "slider", "target": "setting:music-volume", "value": 0},
             {"t": 1.2, "action": "slider", "target": "setting:stick-size", "value": 60},
             {"t": 1.5, "action": "tap", "target": "settings-close"},
             {"t": 2.0, "action": "tap", "target": "resume"}])",
         0, 60, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string script = dir.Write(std::string(c.scene) + ".json", c.script);
        const std::string trace = dir / (std::string(c.scene) + ".jsonl");
        auto out =
            RunSimulation(Parse({"--scene", c.scene, "--script", script, "--seconds", "3", "--trace", trace,
                                 "--set", "START_POLICY_SHOWN=1", "--set", "CheckFirstTime=1"}));
        ASSERT_EQ(out.status, 0) << out.error;
        const Json& prefs = out.summary["prefs"];
        // Both scripts move both sliders, so these two keys must be present; a volume of 0 has to
        // be saved as 0, not left out.
        EXPECT_EQ(prefs["MusicVolume"], c.musicVolume);
        EXPECT_EQ(prefs["StickSize"], c.stickSize);
        // A switch nobody touched may have no saved key, so value() supplies its default. In the
        // menu case one tap each takes vibration from 1 to 0 and left-handed from 0 to 1.
        EXPECT_EQ(prefs.value("Vibration", 1), c.vibration);
        EXPECT_EQ(prefs.value("LeftHanded", 0), c.leftHanded);
        // Every scripted touch landed on the control it named.
        for (const Json& input : RecordsOf(TraceLines(ReadFile(trace)), "input"))
            EXPECT_FALSE(input["reached"].is_null()) << input.dump();
    }
}

// The target "settings" is a real menu control, the one tapped in the test above, so the run fails
// over the control's kind and not over a missing name. The entry has all its fields, so the error
// comes from the started run, which still gives a summary.
TEST(SettingsRun, ASliderActionOnAnythingButASliderEndsTheRunSayingSo) {
    ScratchDir dir;
    const std::string script =
        dir.Write("bad.json", R"([{"t": 0.5, "action": "slider", "target": "settings", "value": 3}])");
    auto out = RunSimulation(
        Parse({"--scene", "Menu", "--script", script, "--seconds", "1", "--set", "START_POLICY_SHOWN=1"}));
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.summary["exit"], "script-error");
    EXPECT_NE(out.error.find("is not a slider"), std::string::npos) << out.error;
}

}  // namespace
}  // namespace dh::sim::test
