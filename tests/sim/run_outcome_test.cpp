// What a started run reports: how it ended (a script line that failed, a save that failed), what
// the game logged, what each input reached, and times that read as written.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

// Two kills win the first level because it has two waves of one enemy: the first falls at 1.0 s,
// the second at 1.5 s.
constexpr const char* kWinLevel = R"([
  {"t": 1.0, "action": "debug", "kill": "all"},
  {"t": 1.5, "action": "debug", "kill": "all"}
])";

// One run's three results side by side: the outcome returned, the trace parsed into records, and
// the text meant for stderr.
struct TracedRun {
    SimOutcome outcome;
    std::vector<Json> trace;
    std::string messages;
};

// Runs in this process with string streams in place of the trace file and stderr. It does not
// check the status, so tests of failing runs can use it too.
TracedRun RunTraced(const std::vector<std::string>& args) {
    std::ostringstream trace, messages;
    TracedRun run;
    run.outcome = RunSimulation(Parse(args), {&trace, &messages});
    run.trace = TraceLines(trace.str());
    run.messages = messages.str();
    return run;
}

// Mid-run failures still report: the trace up to the failing line, a summary that says why.
TEST(RunOutcome, AScriptLineThatFailsMidRunEndsWithASummaryAndTheTraceSoFar) {
    struct Case {
        const char* scene;
        const char* failingEntry;  // placed after one key press that succeeds
        const char* message;
    };
    const Case cases[] = {
        {"Gameplay", R"({"t": 0.5, "action": "tap", "target": "Battle Canvas/Nope"})",
         "s.json: line 3: no control \"Battle Canvas/Nope\""},
        {"Menu", R"({"t": 0.5, "action": "joystick", "x": 1, "y": 0})",
         "s.json: line 3: cannot \"joystick\" here: the scene has no active on-screen joystick"},
        {"QX_SplashScreen", R"({"t": 0.5, "action": "debug", "kill": "all"})",
         "s.json: line 3: nothing to kill: the scene has no enemy roster"},
        {"Gameplay", R"({"t": 0.5, "action": "debug", "kill": 7})",
         "s.json: line 3: cannot \"debug\" here: no enemy at roster index 7 (1 alive)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingEntry);
        ScratchDir dir;
        const std::string script =
            dir.Write("s.json", std::string("[\n{\"t\": 0.2, \"action\": \"key\", \"key\": \"Z\"},\n") +
                                    c.failingEntry + "\n]");
        const TracedRun run = RunTraced({"--scene", c.scene, "--script", script, "--seconds", "5"});
        EXPECT_EQ(run.outcome.status, 1);
        EXPECT_EQ(run.outcome.error.rfind(dir / c.message, 0), 0u) << run.outcome.error;
        const Json& s = run.outcome.summary;
        EXPECT_EQ(s["exit"], "script-error");
        EXPECT_EQ(s["error"], run.outcome.error);
        EXPECT_EQ(s["frames"], 30);  // stopped before the frame the line was due in
        EXPECT_EQ(s["scene"], c.scene);
        const auto inputs = RecordsOf(run.trace, "input");
        ASSERT_EQ(inputs.size(), 1u) << "the key press before the failure, and no record of the failed line";
        EXPECT_EQ(inputs[0]["key"], "Z");
    }
}

TEST(RunOutcome, ASaveThatCannotBeWrittenStopsTheRunWithSaveFailed) {
    ScratchDir dir;
    // A file where the saves' folder should be: no write can succeed, even for root.
    dir.Write("blocker", "not a folder");
    const std::string prefs = dir / "blocker/saves.json";
    const std::string script = dir.Write("win.json", kWinLevel);

    struct Case {
        std::vector<std::string> args;
        int64_t frames;  // where the run stopped
    };
    const Case cases[] = {
        {{"--set", "Coins=5"}, 0},  // before the first frame
        // A fresh install's first battle records at its start that the tutorial was shown.
        {{"--scene", "Gameplay", "--script", script}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--prefs", prefs, "--seconds", "4"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const TracedRun run = RunTraced(args);
        EXPECT_EQ(run.outcome.status, 1);
        EXPECT_EQ(run.outcome.summary["exit"], "save-failed");
        EXPECT_EQ(run.outcome.summary["frames"], c.frames);
        EXPECT_NE(run.outcome.error.find("saved settings could not be written"), std::string::npos)
            << run.outcome.error;
        EXPECT_NE(run.messages.find("duelhall-sim: error: could not save settings"), std::string::npos)
            << run.messages;
    }
}

TEST(RunOutcome, WarningsAndErrorsOfTheGameReachStderrUnlessQuiet) {
    struct Case {
        const char* saves;  // the saves file's bytes, or null for none
        std::vector<std::string> args;
        const char* shown;
    };
    const Case cases[] = {
        {"{\"Coins\": ", {}, "duelhall-sim: warning: saved settings '"},
        {nullptr,
         {"--scene", "Gameplay", "--set", "CurrentLevel=99"},
         "duelhall-sim: warning: Saved \"CurrentLevel\" 99"},
    };
    for (const Case& c : cases) {
        for (bool quiet : {false, true}) {
            ScratchDir dir;
            std::vector<std::string> args{"--seconds", "0.5"};
            if (c.saves) args.insert(args.end(), {"--prefs", dir.Write("saves.json", c.saves)});
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (quiet) args.push_back("--quiet");
            const TracedRun run = RunTraced(args);
            ASSERT_EQ(run.outcome.status, 0) << run.outcome.error;
            EXPECT_EQ(run.messages.find(c.shown) != std::string::npos, !quiet) << run.messages;
            EXPECT_EQ(run.messages.find("info:"), std::string::npos) << "information lines stay in the trace";
            bool traced = false;
            for (const Json& r : RecordsOf(run.trace, "log")) traced |= r["level"] == "warning";
            EXPECT_TRUE(traced) << "the trace keeps every line, also the ones before the world existed";
        }
    }
}

TEST(RunOutcome, InputRecordsSayWhatATouchReachedAndComeBeforeWhatTheyCause) {
    ScratchDir dir;
    // The entries depend on each other: resume needs the panel that pause opened, the kill at 1.5
    // s needs the second wave to have arrived, and next-level needs the victory panel, hence the
    // wait until 6.0 s.
    const std::string script = dir.Write("s.json", R"([
  {"t": 0.5, "action": "tap", "target": "main-menu"},
  {"t": 0.7, "action": "tap", "target": "pause"},
  {"t": 0.8, "action": "release", "target": "pause"},
  {"t": 0.9, "action": "tap", "target": "resume"},
  {"t": 1.0, "action": "debug", "kill": "all"},
  {"t": 1.5, "action": "debug", "kill": 0},
  {"t": 6.0, "action": "tap", "target": "next-level"}
])");
    const TracedRun run = RunTraced({"--scene", "Gameplay", "--script", script, "--seconds", "7"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.error;

    const auto inputs = RecordsOf(run.trace, "input");
    // All seven entries leave a record, including the two that reach nothing; those give a null
    // "reached" and a note, and do not fail the run.
    ASSERT_EQ(inputs.size(), 7u);
    // The pause panel is hidden at first: the tap reaches nothing rather than vanishing (its
    // "Main Menu" place is clear of the battle's buttons and of the stick's area).
    EXPECT_TRUE(inputs[0]["reached"].is_null());
    EXPECT_EQ(inputs[0]["note"], "nothing visible there");
    EXPECT_EQ(inputs[1]["reached"], "Battle Canvas/Gameplay Panel/Pause Button");
    // The tap at 0.7 s has already let go of the button, so the release finds nothing to let go.
    EXPECT_TRUE(inputs[2]["reached"].is_null());
    EXPECT_EQ(inputs[2]["note"], "no control is held");
    EXPECT_EQ(inputs[3]["reached"], "Battle Canvas/Pause Panel/Resume Button");
    // A kill of "all" records how many enemies it found; a kill by index records the index
    // instead.
    EXPECT_EQ(inputs[4]["enemies"], 1);
    EXPECT_EQ(inputs[5]["kill"], 0);
    EXPECT_EQ(inputs[6]["reached"], "Battle Canvas/Victory Panel/Next Level Button");

    // Each debug kill's record precedes the deaths it causes.
    for (size_t i = 0; i < run.trace.size(); ++i) {
        // Looking one record back works because each kill here fells a single enemy. With two
        // deaths from one kill, the second would follow the records of the first and not the
        // input.
        if (run.trace[i]["type"] != "event" || run.trace[i]["name"] != "OnEnemyDied") continue;
        ASSERT_GT(i, 0u);
        EXPECT_EQ(run.trace[i - 1]["type"], "input") << run.trace[i - 1].dump();
    }
    // The list counts visits, not different scenes: next level loads Gameplay again, so the name
    // appears twice.
    EXPECT_EQ(run.outcome.summary["scenes"], Json::parse(R"(["Gameplay", "Gameplay"])"));
}

TEST(RunOutcome, TimesAreFrameCountsTimesTheFrameTime) {
    ScratchDir dir;
    const std::string script = dir.Write("s.json", R"([{"t": 176.5, "action": "app-pause"}])");
    const TracedRun run = RunTraced({"--script", script, "--seconds", "177"});
    ASSERT_EQ(run.outcome.status, 0) << run.outcome.error;
    const auto inputs = RecordsOf(run.trace, "input");
    ASSERT_EQ(inputs.size(), 1u);
    // Compared with no tolerance: 10590 frames / 60 = 176.5. A clock that added up the frame time
    // step by step would gather rounding error over so many frames and miss the exact value.
    EXPECT_EQ(inputs[0]["t"].get<double>(), 176.5);
    EXPECT_EQ(inputs[0]["frame"], 10590);

    // An hour of game time, 3600 * 60 = 216000 frames, run with no output streams because only the
    // summary is needed.
    const SimOutcome hour = RunSimulation(Parse({"--seconds", "3600"}));
    ASSERT_EQ(hour.status, 0) << hour.error;
    EXPECT_EQ(hour.summary["frames"], 216000);
    EXPECT_EQ(hour.summary["seconds"].get<double>(), 3600.0);
}

TEST(RunOutcome, UntilStopsAfterTheFrameOfTheEventAndTheSummaryTellsTheStory) {
    ScratchDir dir;
    const std::string script = dir.Write("win.json", kWinLevel);
    SimOptions options = Parse({"--scene", "Gameplay", "--script", script, "--until", "OnBattleWon"});
    const SimOutcome out = RunSimulation(options);
    ASSERT_EQ(out.status, 0) << out.error;
    const Json& s = out.summary;
    EXPECT_EQ(s["exit"], "until");
    EXPECT_EQ(s["frames"], 91);
    EXPECT_EQ(s["battles"]["won"], Json::parse("[1]"));
    EXPECT_EQ(s["wavesCleared"], 2);
    EXPECT_EQ(s["coinsBanked"], 20);

    const std::string text = SummaryText(s, options);
    for (const char* part : {"stopped because the --until event was raised", "Scenes visited: Gameplay.",
                             "Battles won: level 1; lost: none.", "Waves cleared: 2.", "Coins banked: 20.",
                             "The player stands at (0, -6) with", "run again with --trace FILE"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// Bad data stops the battle scene's load as an asset error naming the file and the field (or the
// folder it was looked for in): a bad animation graph, whichever fighter uses it, and an empty
// --assets folder. The program neither aborts nor starts the battle.
TEST(RunOutcome, BadDataEndsTheSceneLoadAsAnAssetErrorThatNamesIt) {
    struct Case {
        const char* graph;  // made bad by "parameters": 1; null: an empty assets folder
        const char* says;
    };
    const Case cases[] = {
        {"player/animator.json", "player/animator.json: parameters"},
        {"enemies/animation.json", "enemies/animation.json: parameters"},
        {nullptr, ".json: (file): not found in the assets folder '@/assets'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        ScratchDir dir;
        const std::filesystem::path assets = dir.path() / "assets";
        if (c.graph) {
            std::filesystem::copy(DUELHALL_SOURCE_DIR "/assets", assets,
                                  std::filesystem::copy_options::recursive);
            Json doc = Json::parse(ReadFile(assets / c.graph));
            doc["parameters"] = 1;
            dir.Write(std::string("assets/") + c.graph, doc.dump());
        } else {
            std::filesystem::create_directory(assets);
        }
        std::string says = c.says;
        if (const size_t at = says.find('@'); at != std::string::npos)
            says.replace(at, 1, dir.path().string());

        const ProgramRun run =
            RunProgram({"--scene", "Gameplay", "--assets", assets.string(), "--seconds", "2"});
        EXPECT_EQ(run.status, 1) << run.err;
        const Json summary = Json::parse(run.out);
        EXPECT_EQ(summary["exit"], "asset-error");
        EXPECT_NE(summary["error"].get<std::string>().find(says), std::string::npos) << summary["error"];
        EXPECT_EQ(summary["frames"], 0) << "the scene did not open";
    }
}

}  // namespace
}  // namespace dh::sim::test
