// A whole level won in the headless simulator with scripted debug kills, from the game's own
// scene and data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/battle_setup.h"
#include "battle/level_data.h"
#include "platform/assets/asset_library.h"
#include "sim/sim_options.h"
#include "sim/simulation.h"

namespace dh {
namespace {

// Runs the simulator on the "Gameplay" scene and checks what comes back: exit status, summary,
// stored prefs and the trace of events. Two of the tests write a JSON script to a temporary file
// and hand its path over through Options, so the ScriptFile has to outlive the run. The winning
// test takes its wave and enemy counts from the campaign assets, so edits to the level data don't
// break it.
constexpr int kLevel = 7;
constexpr int kCoinsPerEnemy = 10;

struct ScriptFile {
    std::filesystem::path path;
    explicit ScriptFile(const std::string& name, const std::string& text)
        : path(std::filesystem::temp_directory_path() / name) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the simulator opens the file.
        std::ofstream(path) << text;
    }
    ~ScriptFile() { std::filesystem::remove(path); }
};

// Treats the chapters as one zero-based list of levels. With five levels in each chapter, index 7
// counts down past seven levels and returns the third of chapter two. An index past the end
// throws.
const LevelData& LevelOfCampaign(AssetLibrary& assets, int index) {
    const CampaignData& campaign =
        assets.Get<CampaignData>(assets.Get<BattleSetup>(kBattleSetupResource).campaign);
    for (const std::string& chapter : campaign.chapters)
        for (const LevelData& level : assets.Get<ChapterData>(chapter).levels)
            if (index-- == 0) return level;
    throw std::out_of_range("the campaign has no level " + std::to_string(index));
}

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    // Moving on by one character also counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

sim::SimOptions Options(const ScriptFile& script) {
    sim::SimOptions o;
    o.scene = "Gameplay";
    o.seconds = 60;
    o.until = "OnBattleWon";
    o.scriptFile = script.path.string();
    o.presets = {{"CurrentLevel", kLevel}, {"Level", kLevel}};
    return o;
}

TEST(SimulatedBattle, KillingEveryWaveWinsTheLevelAndAdvancesTheSavedLevel) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    const LevelData& level = LevelOfCampaign(assets, kLevel);
    size_t enemies = 0;
    for (const WaveData& wave : level.waves) enemies += wave.enemies.size();
    // With a single wave the test would not cover the step from one wave to the next.
    ASSERT_GE(level.waves.size(), 2u);

    std::string script = "[\n";
    // Kills fall on whole seconds from 1.0. Three waves get kills at 1, 2, 3 and a spare at 4, so
    // a win by the third ends the run before second 4, as checked below.
    for (size_t i = 0; i <= level.waves.size(); ++i)  // one more than needed: the run stops at the win
        script += std::string(i ? ",\n" : "") + "{\"t\": " + std::to_string(i + 1) +
                  ".0, \"action\": \"debug\", \"kill\": \"all\"}";
    script += "\n]";
    ScriptFile file("duelhall_enemies_win.json", script);

    std::ostringstream trace;
    const sim::SimOutcome out = sim::RunSimulation(Options(file), {.trace = &trace});
    ASSERT_EQ(out.status, 0) << out.error;
    EXPECT_EQ(out.summary["exit"], "until");
    EXPECT_LT(out.summary["seconds"].get<double>(), static_cast<double>(level.waves.size()) + 1);
    // The quotes around the name keep longer event names from matching.
    EXPECT_EQ(Count(trace.str(), "\"name\":\"OnEnemyDied\""), enemies);
    EXPECT_EQ(Count(trace.str(), "\"name\":\"OnBattleWon\""), 1u);

    const auto& prefs = out.summary["prefs"];
    EXPECT_EQ(prefs["CurrentLevel"], kLevel + 1);
    EXPECT_EQ(prefs["Level"], kLevel + 1);
    // Options presets no "Coins", so the total is expected to be the kill rewards alone.
    EXPECT_EQ(prefs["Coins"], static_cast<int>(enemies) * kCoinsPerEnemy);
}

TEST(SimulatedBattle, APlayerWhoDoesNothingLosesLevelOneAndKeepsTheSavedProgressAndCoins) {
    sim::SimOptions o;
    o.scene = "Gameplay";
    o.seed = 1;
    o.seconds = 120;
    o.until = "OnBattleLost";
    // The movement tutorial already seen: while it is up the enemies hold back, and an idle
    // player would never close it.
    o.presets = {{"CurrentLevel", 0}, {"Level", 0}, {"Coins", 50}, {"CheckFirstTime", 1}};
    std::ostringstream trace;
    const sim::SimOutcome out = sim::RunSimulation(o, {.trace = &trace});
    ASSERT_EQ(out.status, 0) << out.error;
    EXPECT_EQ(out.summary["exit"], "until");
    // Battles are reported counting from 1, while the saved "CurrentLevel" counts from 0.
    EXPECT_EQ(out.summary["battles"]["lost"], nlohmann::ordered_json::array({1}));
    EXPECT_TRUE(out.summary["battles"]["won"].empty());
    // The enemies came, took turns attacking and won; nothing was earned or advanced.
    EXPECT_GT(Count(trace.str(), R"("type":"state","object":"Grunt","from":"Idle","to":"Attack")"), 0u);
    EXPECT_EQ(Count(trace.str(), "\"name\":\"OnEnemyDied\""), 0u);
    const auto& prefs = out.summary["prefs"];
    EXPECT_EQ(prefs["CurrentLevel"], 0);
    EXPECT_EQ(prefs["Level"], 0);
    // Starting from 50 rather than 0 lets this tell coins left alone from coins wiped.
    EXPECT_EQ(prefs["Coins"], 50);
}

TEST(SimulatedBattle, KillingAnIndexOutsideTheRosterIsAScriptError) {
    // The first kill is valid and the bad one sits on the third line of the text, so the error
    // must point at the failing entry.
    ScriptFile file("duelhall_enemies_bad_kill.json",
                    "[\n{\"t\": 0.5, \"action\": \"debug\", \"kill\": 0},\n{\"t\": 1.0, \"action\": "
                    "\"debug\", \"kill\": 40}\n]");
    const sim::SimOutcome out = sim::RunSimulation(Options(file));
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.error.find("line 3: "), std::string::npos) << out.error;
    EXPECT_NE(out.error.find("roster index 40"), std::string::npos) << out.error;
}

}  // namespace
}  // namespace dh
