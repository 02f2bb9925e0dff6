// The recorder's trace records are what the simulator's trace shows for analytics.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/analytics/recording_analytics.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh {
namespace {

TEST(RecordingAnalyticsTest, KeepsEventsAndTracesEachOne) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    std::vector<Trace::Record> trace;
    // The sink is set before anything is recorded and copies each record, so the texts can be
    // compared after the calls.
    world.trace().SetSink([&](const Trace::Record& r) { trace.push_back(r); });

    RecordingAnalytics analytics(&world.trace());
    analytics.RecordProgression(ProgressionStatus::Complete, "2");
    analytics.RecordAdEvent(AdAction::FailedShow, AnalyticsAdType::OfferWall, "simulated", "appopen-1");

    // A fatal check, because the lines below index into the list; the trace size is guarded in the
    // same way.
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].kind, AnalyticsEvent::Kind::Progression);
    EXPECT_EQ(analytics.events()[1].placement, "appopen-1");
    ASSERT_EQ(trace.size(), 2u);
    // Comparing the whole text fixes the key order and the spelling of the enum values, such as
    // failed_show for FailedShow. Time and frame are 0 because the world is never stepped.
    EXPECT_EQ(
        trace[0].dump(),
        R"({"t":0.0,"frame":0,"type":"analytics","kind":"progression","status":"complete","level":"2"})");
    EXPECT_EQ(
        trace[1].dump(),
        R"({"t":0.0,"frame":0,"type":"analytics","kind":"ad","action":"failed_show","adType":"offer_wall",)"
        R"("adSdk":"simulated","placement":"appopen-1"})");
}

TEST(RecordingAnalyticsTest, WorksWithoutTrace) {
    // Built without a trace, the recorder must still keep the event in memory.
    RecordingAnalytics analytics;
    analytics.RecordProgression(ProgressionStatus::Start, "Level 1 (SceneObject)");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].levelId, "Level 1 (SceneObject)");
}

}  // namespace
}  // namespace dh

namespace dh {
namespace {

TEST(RecordingAnalyticsTest, AppendsOneJsonLinePerEventToItsFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("duelhall-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ".jsonl");
    // The recorder appends, so lines left behind by an interrupted run would be counted on top of
    // the two expected here.
    std::filesystem::remove(file);
    for (int run = 0; run < 2; ++run) {  // a later run adds to what an earlier one wrote
        // A new recorder for each round, gone before the next begins, so the second line can only
        // come from reopening a file that already has content.
        RecordingAnalytics analytics;
        analytics.SetFile(file);
        analytics.RecordProgression(ProgressionStatus::Start, "Level 1 (SceneObject)");
    }
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Removed before the comparison, so the file is cleaned up whether or not the lines match.
    std::filesystem::remove(file);
    // File lines carry no time, frame or type, unlike the trace records. The raw strings need the
    // x delimiter because the level name ends in a bracket followed by a quote, which would close
    // a plain raw string early.
    EXPECT_THAT(lines, ::testing::ElementsAre(
                           R"x({"kind":"progression","status":"start","level":"Level 1 (SceneObject)"})x",
                           R"x({"kind":"progression","status":"start","level":"Level 1 (SceneObject)"})x"));
}

// A file that cannot be written keeps nothing from the game: events stay in memory, the log hears
// it once (not per event) and hears when the file is written again; the file is the player's only.
TEST(RecordingAnalyticsTest, AnUnwritableFileIsSaidOnceAndItsRecoveryToo) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("duelhall-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The missing folder is what makes the writes fail, so one left from an earlier run has to go
    // first.
    std::filesystem::remove_all(folder);
    Log log;
    RecordingAnalytics analytics;
    analytics.SetFile(folder / "analytics.jsonl", &log);
    analytics.RecordProgression(ProgressionStatus::Fail, "3");
    analytics.RecordProgression(ProgressionStatus::Start, "3");
    EXPECT_EQ(analytics.events().size(), 2u);
    // Two events failed to reach the file, yet there is one line in the log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0],
                ::testing::HasSubstr("analytics.jsonl' cannot be written (No such file or directory)"));
    EXPECT_FALSE(std::filesystem::exists(folder)) << "no folder is made for it";

    std::filesystem::create_directories(folder);
    // With the folder in place, recording the next event is enough to try the file again; SetFile
    // is not called a second time.
    analytics.RecordProgression(ProgressionStatus::Complete, "3");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[1], ::testing::HasSubstr("written again"));
    const auto perms = std::filesystem::status(folder / "analytics.jsonl").permissions();
    // Masks out the owner's bits and requires that group and others have no read, write or execute
    // permission.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dh
