/*
 * Runs whole simulations in process and checks what a caller gets back: the status, the error
 * text, the JSON summary and the trace. Arguments pass through the real option parser first, so a
 * run here is set up as it would be from the command line. Status 0 is a finished run, 1 is bad
 * data in a script or asset, and 2 is bad usage. Tests that need broken or special input write it
 * to the temporary folder before the run and remove it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/sim_options.h"
#include "sim/simulation.h"

namespace dh::sim {
namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed parse is
// recorded, and the test then carries on with default options.
SimOptions Parse(const std::vector<std::string>& args) {
    std::string error;
    auto o = ParseOptions(args, error);
    EXPECT_TRUE(o.has_value()) << error;
    return o.value_or(SimOptions{});
}

TEST(SimOptionsTest, DefaultsAndBadUsage) {
    SimOptions d = Parse({});
    EXPECT_EQ(d.scene, "QX_SplashScreen");
    EXPECT_EQ(d.seed, 1u);
    EXPECT_DOUBLE_EQ(d.dt, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(d.seconds, 120);
    SimOptions s = Parse({"--set", "Coins=40", "--set", "Weapon=-3", "--seed", "9"});
    // Stops the test here if the count is wrong, since the next line indexes the second preset.
    ASSERT_EQ(s.presets.size(), 2u);
    EXPECT_EQ(s.presets[1], (std::pair<std::string, int32_t>{"Weapon", -3}));
    EXPECT_EQ(s.seed, 9u);

    // A key may not hold '=', so "Weapon=2=3" is a key with a bad value.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed", "-1"},       {"--dt", "0"},           {"--seconds"}, {"--set", "Coins"},
        {"--set", "Coins=1e3"}, {"--set", "Weapon=2=3"}, {"--fly"}};
    // Only args[0] is printed, because the "--seconds" case has no second element: its missing
    // value is the fault being tested.
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseOptions(args, error).has_value()) << args[0];
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(SimulationTest, SummaryCountsUnscaledTimeAndStoresPresets) {
    // 1.5 s in steps of 0.05 s makes the 30 frames expected below.
    SimOptions o = Parse({"--seconds", "1.5", "--dt", "0.05", "--set", "Level=4"});
    auto out = RunSimulation(o);
    ASSERT_EQ(out.status, 0) << out.error;
    EXPECT_EQ(out.summary["exit"], "seconds");
    EXPECT_EQ(out.summary["frames"], 30);
    EXPECT_DOUBLE_EQ(out.summary["seconds"].get<double>(), 1.5);
    EXPECT_EQ(out.summary["prefs"]["Level"], 4);
    for (const char* field : {"scene", "gameSeconds", "wallSeconds"})
        EXPECT_TRUE(out.summary.contains(field));
}

// The service hub's events stop a run as the game hub's do: a fresh start from the splash, which
// waits for the first-run panel, accepted here by a stored answer.
TEST(SimulationTest, UntilTakesTheServiceHubsEventsToo) {
    for (const char* name : {"InitializeServices", "AllSDKsLoaded"}) {
        SCOPED_TRACE(name);
        SimOptions o = Parse({"--scene", "QX_SplashScreen", "--seconds", "20", "--until", name, "--set",
                              "START_POLICY_SHOWN=1"});
        const auto out = RunSimulation(o);
        ASSERT_EQ(out.status, 0) << out.error;
        // "until" shows that the event ended the run; reaching the 20 s limit would give "seconds"
        // instead.
        EXPECT_EQ(out.summary["exit"], "until");
        EXPECT_LT(out.summary["seconds"].get<double>(), 10);
    }
}

// Where the player stands when the run ends in a battle; null when it ends anywhere else.
TEST(SimulationTest, SummaryTellsWhereThePlayerIs) {
    const auto battle = RunSimulation(Parse({"--scene", "Gameplay", "--seconds", "1"}));
    ASSERT_EQ(battle.status, 0) << battle.error;
    const auto& player = battle.summary["player"];
    // Must hold before the fields are read, as a null player has no x, z or health.
    ASSERT_TRUE(player.is_object()) << battle.summary.dump();
    EXPECT_NEAR(player["x"].get<double>(), 0, 0.01);  // the battle's start place, (0, -6)
    EXPECT_NEAR(player["z"].get<double>(), -6, 0.01);
    EXPECT_GT(player["health"].get<double>(), 0);
    const auto menu = RunSimulation(Parse({"--scene", "Menu", "--seconds", "1"}));
    ASSERT_EQ(menu.status, 0) << menu.error;
    // The key has to be present even when its value is null. This check comes first because
    // reading a missing key from a const JSON object is undefined behaviour.
    ASSERT_TRUE(menu.summary.contains("player"));
    EXPECT_TRUE(menu.summary["player"].is_null());
}

TEST(SimulationTest, UnknownSceneIsBadUsageAndBadScriptIsBadData) {
    // The parser accepts any scene name here; it is the run itself that refuses an unknown one.
    EXPECT_EQ(RunSimulation(Parse({"--scene", "Moon"})).status, 2);
    auto path = std::filesystem::temp_directory_path() / "duelhall_bad_script.json";
    std::ofstream(path) << "[\n{\"t\": 0, \"action\": \"moonwalk\"}\n]";
    auto out = RunSimulation(Parse({"--script", path.string()}));
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.error.find("line 2: unknown action \"moonwalk\""), std::string::npos) << out.error;
    std::filesystem::remove(path);
}

TEST(SimulationTest, BadAssetIsBadDataNamingFileAndField) {
    namespace fs = std::filesystem;
    fs::path assets = fs::temp_directory_path() / "duelhall_bad_assets";
    // Clears what an interrupted run may have left, because a recursive copy reports an error when
    // a file already exists.
    fs::remove_all(assets);
    fs::copy(fs::path(DUELHALL_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    // Overwrites one file in the copy, leaving the source assets untouched. The value 256 is the
    // fourth part of the first colour, hence the path groundTexturesColor[0][3] in the error.
    std::ofstream(assets / "battle" / "ground.json", std::ios::trunc)
        << R"({"groundTextures": ["a", "b"], "groundTexturesColor": [[1, 2, 3, 256], [0, 0, 0, 0]]})";
    auto out = RunSimulation(Parse({"--scene", "Gameplay", "--assets", assets.string(), "--seconds", "1"}));
    EXPECT_EQ(out.status, 1);
    EXPECT_EQ(out.error.rfind("battle/ground.json: groundTexturesColor[0][3]: ", 0), 0u) << out.error;
    fs::remove_all(assets);
}

TEST(SimulationTest, SameSeedAndScriptGiveAByteIdenticalTrace) {
    auto path = std::filesystem::temp_directory_path() / "duelhall_det_script.json";
    std::ofstream(path) << R"([{"t": 0.5, "action": "app-pause"}, {"t": 1.0, "action": "app-resume"},
                              {"t": 1.5, "action": "key", "key": "Z"}])";
    // Each call has its own trace stream and differs from the others only by its seed argument, so
    // equal seeds must give equal text.
    auto run = [&](const char* seed) {
        std::ostringstream trace;
        auto out = RunSimulation(Parse({"--scene", "Gameplay", "--seconds", "20", "--seed", seed, "--script",
                                        path.string(), "--set", "CurrentLevel=1"}),
                                 {&trace});
        EXPECT_EQ(out.status, 0) << out.error;
        return trace.str();
    };
    std::string first = run("7");
    EXPECT_EQ(first, run("7"));
    // Two empty traces would also compare equal, so these checks prove that records were written,
    // scripted input among them.
    EXPECT_NE(first.find("\"type\":\"scene\""), std::string::npos);
    EXPECT_NE(first.find("\"type\":\"prefs\""), std::string::npos);
    EXPECT_NE(first.find("\"type\":\"input\""), std::string::npos);
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace dh::sim
