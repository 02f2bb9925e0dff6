// The duelhall-sim program as a person runs it: refused command lines leave every file as it was,
// stdout carries only the JSON summary, and a stopped run still leaves its trace on disk.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "colliding_paths.h"
#include "sim_fixture.h"

namespace dh::sim::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScript = R"([{"t": 0.5, "action": "app-pause"}])";
constexpr const char* kSaves = "{\n  \"Coins\": 7\n}\n";
constexpr const char* kOldTrace = "{\"t\":0.0,\"frame\":0,\"type\":\"kept\"}\n";

// Every refusal: exit status 2 (1 for a bad script), one line on stderr naming the problem,
// nothing on stdout, and the script, the saves and an earlier trace byte for byte as they were.
TEST(Program, ARefusedRunTouchesNoFile) {
    struct Case {
        std::vector<std::string> args;  // "@" stands for the scratch folder
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--trace", "@/old.jsonl", "--scene", "Moon"}, 2, "unknown scene \"Moon\""},
        {{"--trace", "@/old.jsonl", "--script", "@/bad.json"}, 1, "bad.json: line 1: unknown action"},
        {{"--trace", "@/old.jsonl", "--script", "@/huge.json"}, 1, "huge.json: line 1: "},
        {{"--trace", "@/old.jsonl", "--prefs", "@/saves.json", "--set", "Coins=1", "--set", "\xff\xfe=1"},
         2,
         "--set key \"\\xFF\\xFE\" is not valid UTF-8"},
        {{"--trace", "@/old.jsonl", "--seconds", "1e300"}, 2, "frames; at most"},
        {{"--trace", "@/old.jsonl", "--dt", "1e-300"}, 2, "frames; at most"},
        {{"--trace", "@/old.jsonl", "--dt", "0.5"}, 2, "--dt needs seconds in (0, 1/3]"},
        {{"--trace", "@/old.jsonl", "--until", "OnNothing"}, 2, "the names are: OnBattleStart, OnBattleWon"},
        {{"--trace", "@/old.jsonl", "--script", "@/missing.json"},
         1,
         "missing.json: could not be read: No such file"},
        {{"--trace", "@/old.jsonl", "--script", "@/sub"}, 1, "sub: is a folder, not a script file"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        const std::string at = dir.path().string();
        dir.Write("script.json", kScript);
        dir.Write("saves.json", kSaves);
        dir.Write("old.jsonl", kOldTrace);
        dir.Write("bad.json", R"([{"t": 0, "action": "moonwalk"}])");
        dir.Write("huge.json", R"([{"t": 1e400, "action": "app-pause"}])");
        fs::create_directory(dir.path() / "sub");
        fs::create_symlink(dir.path() / "saves.json", dir.path() / "link-to-saves");

        std::vector<std::string> args;
        for (std::string a : c.args) {
            if (a.rfind("@", 0) == 0) a = at + a.substr(1);
            args.push_back(a);
        }
        std::string says = c.says;
        if (says.find('@') != std::string::npos) says.replace(says.find('@'), 1, at);
        SCOPED_TRACE(args.front() + " " + args[1] + (args.size() > 2 ? " " + args[2] + " " + args[3] : ""));

        const ProgramRun run = RunProgram(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFile(dir.path() / "script.json"), kScript);
        EXPECT_EQ(ReadFile(dir.path() / "saves.json"), kSaves);
        EXPECT_EQ(ReadFile(dir.path() / "old.jsonl"), kOldTrace);
        EXPECT_TRUE(fs::is_directory(dir.path() / "sub"));
        size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
        EXPECT_EQ(entries, 7u) << "nothing created, renamed or set aside";
    }
}

// The files of a run collide: the table the desktop game is checked against too.
TEST(Program, ARunWhoseFilesCollideIsRefused) {
    ExpectCollidingRunsRefused(DUELHALL_SIM_EXE, false);
}

// A trace that cannot be written (a full disk) is a failed run, not a quiet success.
TEST(Program, ATraceThatCannotBeWrittenFailsTheRun) {
    const ProgramRun run = RunProgram({"--seconds", "3", "--trace", "/dev/full"});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Json::parse(run.out)["exit"], "trace-failed");
    EXPECT_NE(run.err.find("trace file /dev/full could not be written"), std::string::npos) << run.err;
}

TEST(Program, EveryToolSaysItsVersionAndCommit) {
    for (const std::string exe : {DUELHALL_SIM_EXE, DUELHALL_BALANCE_EXE}) {
        const ProgramRun run = RunProgramAt(exe, {"--version"});
        EXPECT_EQ(run.status, 0);
        const std::string name = std::filesystem::path(exe).filename().string();
        EXPECT_EQ(run.out.rfind(name + " 0.", 0), 0u) << run.out;
        EXPECT_NE(run.out.find("(commit "), std::string::npos) << run.out;
    }
}

// The balance tool's chart never replaces a file that is not a chart, and a chart it cannot write
// is refused before any battle is played.
TEST(Program, TheBalanceChartGoesOnlyWhereItCanAndOverNoDataFile) {
    ScratchDir dir;
    const std::string data = dir.Write("levels.json", R"({"levels": []})");
    const std::vector<std::string> quick = {"--runs", "1", "--levels", "1", "--max-seconds", "20"};
    struct Case {
        std::string chart;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {data, 2, "is a file that is not an SVG chart"},
        {dir / "nowhere/chart.svg", 2, "there is no folder"},
        {dir.path().string(), 2, "is a folder"},
        {dir / "chart.svg", 0, ""},
        {dir / "chart.svg", 0, ""},  // an earlier chart is replaced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        std::vector<std::string> args = quick;
        args.insert(args.end(), {"--chart", c.chart});
        const ProgramRun run = RunProgramAt(DUELHALL_BALANCE_EXE, args);
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status != 0) {
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
            EXPECT_EQ(run.out, "") << "no battle was played";
        } else {
            EXPECT_EQ(ReadFile(c.chart).rfind("<svg", 0), 0u);
        }
    }
    EXPECT_EQ(ReadFile(data), R"({"levels": []})");
}

TEST(Program, StdoutHoldsOnlyTheSummaryAndStderrThePersonsReport) {
    ScratchDir dir;
    const ProgramRun run =
        RunProgram({"--seconds", "1", "--summary", "--trace", dir / "t.jsonl", "--set", "CurrentLevel=2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json summary = Json::parse(run.out);  // exactly one JSON document
    EXPECT_EQ(summary["exit"], "seconds");
    EXPECT_NE(run.err.find("stopped because it ran its full length"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(dir / "t.jsonl"), std::string::npos) << "the report says where the trace is";
}

// A run stopped by SIGTERM (or Ctrl-C) keeps what it did: the trace reaches the disk while the run
// goes, and the stopped run still ends its trace and prints its summary.
TEST(Program, ARunStoppedBySignalLeavesItsTraceAndSummary) {
    ScratchDir dir;
    const std::string script = dir.Write("win.json", R"([
  {"t": 1.0, "action": "debug", "kill": "all"},
  {"t": 1.5, "action": "debug", "kill": "all"}
])");
    for (int signal : {SIGTERM, SIGINT}) {
        const std::string trace = dir / ("t" + std::to_string(signal) + ".jsonl");
        const int pid = StartProgram(
            {"--scene", "Gameplay", "--script", script, "--trace", trace, "--seconds", "1e9", "--quiet"},
            dir / "out");
        // The won battle is on disk long before the run ends.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (ReadFile(trace).find("OnBattleWon") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::kill(pid, signal);
        EXPECT_EQ(WaitProgram(pid), 128 + signal);

        const Json summary = Json::parse(ReadFile(dir / "out"));
        EXPECT_EQ(summary["exit"], "interrupted");
        EXPECT_EQ(summary["signal"], signal == SIGTERM ? "SIGTERM" : "SIGINT");
        const std::string text = ReadFile(trace);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        const auto lines = TraceLines(text);  // every line whole
        EXPECT_GE(RecordsOf(lines, "event").size(), 5u);
        EXPECT_LE(lines.back()["frame"].get<int64_t>(), summary["frames"].get<int64_t>());
    }
}

}  // namespace
}  // namespace dh::sim::test
