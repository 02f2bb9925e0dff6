// The desktop game as a person runs it: a command line it cannot carry out is refused before a
// window or a file is opened, and what it writes (a trace, a link it opens) is complete or the run
// says it failed.

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "colliding_paths.h"
#include "sim_fixture.h"
#include "xvfb_game.h"

namespace {

namespace fs = std::filesystem;
using dh::sim::test::Json;
using dh::sim::test::ProgramRun;
using dh::sim::test::RunProgramAt;
using dh::sim::test::ScratchDir;

TEST(DesktopProgram, ARunWhoseFilesCollideIsRefused) {
    dh::sim::test::ExpectCollidingRunsRefused(DUELHALL_GAME_EXE, true);
}

// Every value is checked before the window opens (these run without a display).
TEST(DesktopProgram, BadValuesAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--frames", "-5"}, 2, "--frames needs a whole number from 1"},
        {{"--frames", "0"}, 2, "--frames needs a whole number from 1"},
        {{"--dt", "nan"}, 2, "--dt needs seconds in (0, 1/3], not \"nan\""},
        {{"--dt", "0.5"}, 2, "--dt needs seconds in (0, 1/3]"},
        {{"--size", "100000x100000"}, 2, "--size needs WxH from 160x120 to 8192x8192"},
        {{"--size", "1280x"}, 2, "--size needs WxH"},
        {{"--seed", "-1"}, 2, "--seed needs a non-negative integer, not \"-1\""},
        {{"--bench-frames", "10", "--bench-enemies", "100000"},
         2,
         "--bench-enemies needs a whole number from 1 to 500"},
        {{"--capture-at", "ten:shot.png"}, 2, "--capture-at needs N:FILE"},
        {{"--capture-at", "10:"}, 2, "--capture-at needs N:FILE"},
        {{"--scene", "Moon"}, 2, "unknown scene \"Moon\""},
        {{"--memory-prefs", "--prefs", "saves.json"}, 2, "exclude each other"},
        {{"--script", "/nonexistent/run.json"},
         1,
         "/nonexistent/run.json: could not be read: No such file or directory"},
        {{"--script", "/"}, 1, "/: is a folder, not a script file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args[1]);
        const ProgramRun run = RunProgramAt(DUELHALL_GAME_EXE, c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(DesktopProgram, SaysItsVersionAndHelpWithoutADisplay) {
    const ProgramRun version = RunProgramAt(DUELHALL_GAME_EXE, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("duelhall 0.", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("(commit "), std::string::npos) << version.out;
    const ProgramRun help = RunProgramAt(DUELHALL_GAME_EXE, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("xvfb-run -a duelhall --bot"), std::string::npos) << help.out;
}

// Runs `line` (a shell command line) on a virtual display and returns its exit status, taken
// inside the display's session: xvfb-run's own status also reports its cleanup, which can fail
// while other tests run displays of their own.
int RunOnVirtualDisplay(const std::string& line, const std::string& log) {
    const std::string script = log + ".sh", status = log + ".status";
    fs::remove(status);
    // The GL driver's own never-freed strings are not the game's leaks (see xvfb_game.h).
    std::ofstream(script) << "export ASAN_OPTIONS=detect_leaks=0\n{ " << line << "; } >" << log
                          << " 2>&1\necho $? >" << status << "\n";
    std::system(("timeout -k 5 120 xvfb-run -a -s '-screen 0 1280x720x24' sh " + script + " >/dev/null 2>&1")
                    .c_str());
    const std::string said = dh::sim::test::ReadFile(status);
    return said.empty() ? -1 : std::atoi(said.c_str());
}

// The game at 1280x720 on a fixed clock, after `env` (variables, or a `cd DIR &&`), with `args`.
int RunInXvfb(const std::string& env, const std::string& args, const std::string& log) {
    return RunOnVirtualDisplay(env + " " DUELHALL_GAME_EXE " --size 1280x720 --dt 0.02 --seed 7 " + args,
                               log);
}

// What a run cannot write or read ends in a failure status with the reason, not a quiet 0.
TEST(DesktopProgram, ATraceOrADataFileThatFailsFailsTheRun) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    ScratchDir dir;
    const fs::path assets = dir.path() / "assets";
    fs::copy(DUELHALL_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    Json graph = Json::parse(dh::sim::test::ReadFile(assets / "player/animator.json"));
    graph["parameters"] = 1;
    dir.Write("assets/player/animator.json", graph.dump());
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"--mute --memory-prefs --frames 5 --trace /dev/full", 1,
         "trace file /dev/full could not be written"},
        {"--mute --memory-prefs --frames 5 --scene Gameplay --assets " + assets.string(), 1,
         "player/animator.json: parameters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string log = dir / "game.log";
        EXPECT_EQ(RunInXvfb("", c.args, log), c.status) << dh::sim::test::ReadFile(log);
        EXPECT_NE(dh::sim::test::ReadFile(log).find(c.says), std::string::npos)
            << dh::sim::test::ReadFile(log);
    }
}

// With sound on and no sound device, the sound libraries' search for one stays off the terminal:
// one line of the game's own says it plays silently.
TEST(DesktopProgram, TheSoundLibrariesKeepTheirSearchOffTheTerminal) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    ScratchDir dir;
    const std::string log = dir / "game.log";
    ASSERT_EQ(RunInXvfb("", "--memory-prefs --frames 5", log), 0) << dh::sim::test::ReadFile(log);
    const std::string said = dh::sim::test::ReadFile(log);
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    EXPECT_EQ(said.find("AL lib"), std::string::npos) << said;
}

// The player's data folder holds the saves, the window's size and the analytics log, for the
// player's eyes only; a run with saves of its own (--prefs, --memory-prefs) leaves it alone.
TEST(DesktopProgram, TheDataFolderIsPrivateAndOnlyForThePlayersOwnSaves) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    ScratchDir dir;
    const std::string log = dir / "game.log";
    const auto privateOnly = [](const fs::path& p) {
        return (fs::status(p).permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
               fs::perms::none;
    };
    ASSERT_EQ(RunInXvfb("XDG_DATA_HOME=" + (dir / "data"), "--mute --frames 5", log), 0)
        << dh::sim::test::ReadFile(log);
    const fs::path data = dir.path() / "data/duelhall";
    EXPECT_TRUE(privateOnly(data));
    for (const auto& file : fs::directory_iterator(data))
        EXPECT_TRUE(privateOnly(file.path())) << file.path();
    for (const char* own : {"--prefs saves.json", "--memory-prefs"}) {
        SCOPED_TRACE(own);
        ASSERT_EQ(RunInXvfb("cd " + dir.path().string() + " && XDG_DATA_HOME=" + (dir / "other"),
                            std::string("--mute --frames 5 ") + own, log),
                  0)
            << dh::sim::test::ReadFile(log);
        EXPECT_FALSE(fs::exists(dir.path() / "other"));
    }
}

// SIGTERM (or Ctrl-C) ends the game after its frame: the trace on disk holds the saves' writes,
// the log lines and the scenes, every line whole.
TEST(DesktopProgram, AStoppedGameLeavesACompleteTrace) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    ScratchDir dir;
    const std::string trace = dir / "t.jsonl", pidFile = dir / "pid", log = dir / "game.log";
    // In the background of the display's session, so the test can stop it and still read how it ended.
    const std::string line = DUELHALL_GAME_EXE " --size 640x360 --mute --seed 7 --bot --prefs " +
                             (dir / "s.json") + " --trace " + trace + " & echo $! >" + pidFile + "; wait $!";
    int status = -1;
    std::thread game([&] { status = RunOnVirtualDisplay(line, log); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The bot accepts the first-run privacy panel, which saves the choice; the trace reaches the
    // disk within a second.
    while (dh::sim::test::ReadFile(trace).find("\"prefs\"") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int pid = std::atoi(dh::sim::test::ReadFile(pidFile).c_str());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    game.join();
    EXPECT_EQ(status, 128 + SIGTERM) << dh::sim::test::ReadFile(log);
    const std::string text = dh::sim::test::ReadFile(trace);
    ASSERT_FALSE(text.empty()) << dh::sim::test::ReadFile(log);
    EXPECT_EQ(text.back(), '\n');
    const auto lines = dh::sim::test::TraceLines(text);  // every line whole
    EXPECT_FALSE(dh::sim::test::RecordsOf(lines, "scene").empty());
    EXPECT_FALSE(dh::sim::test::RecordsOf(lines, "log").empty());
    EXPECT_FALSE(dh::sim::test::RecordsOf(lines, "prefs").empty());
}

// The privacy panel's link opens in the desktop's browser, through xdg-open with the address as
// its one argument.
TEST(DesktopProgram, ThePrivacyLinkOpensInTheBrowser) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    ScratchDir dir;
    const std::string opened = dir / "opened.txt";
    fs::create_directories(dir.path() / "bin");
    dir.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" >" + opened + "\n");
    fs::permissions(dir.path() / "bin/xdg-open", fs::perms::owner_all);
    const std::string script = dir.Write("link.json", R"([
  {"t": 0.5, "action": "tap", "target": "privacy"},
  {"t": 1.5, "action": "tap", "target": "policy-link"}
])");
    const std::string log = dir / "game.log";
    ASSERT_EQ(RunInXvfb("PATH=" + (dir / "bin") + ":$PATH",
                        "--mute --memory-prefs --scene Menu --frames 150 --script " + script, log),
              0)
        << dh::sim::test::ReadFile(log);
    for (int i = 0; i < 100 && !fs::exists(opened); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string said = dh::sim::test::ReadFile(opened);
    EXPECT_EQ(said.rfind("1\nhttp", 0), 0u) << said << dh::sim::test::ReadFile(log);
}

}  // namespace
