// A steady battle frame of the desktop game allocates nothing: the game built with the allocation
// counter runs a crowded battle (ten enemies that never fall) under Xvfb for 12 s of game time (the
// first kicks, hits and routines have made their tables and pool blocks by then) and reports the heap
// allocations of its game thread over the last frames, for the whole frame and for drawing alone.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "xvfb_game.h"

namespace {

long Field(const std::string& json, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\"" + name + "\": (-?[0-9]+)"))) return -1;
    return std::stol(m[1]);
}

TEST(SteadyFrame, ACrowdedBattleAllocatesNothing) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const std::string log = std::string(DUELHALL_SCREENSHOT_DIR) + "/steady_frame.log";
    xvfb::RunGameIn(DUELHALL_COUNTING_GAME_EXE, "steady_frame",
                    "--memory-prefs --scene Gameplay --bench-frames 600 --bench-enemies 10");
    const std::string out = xvfb::ReadFile(log);
    ASSERT_EQ(Field(out, "steady_frames"), 60) << out;
    EXPECT_EQ(Field(out, "steady_render_allocations"), 0) << out;
    EXPECT_EQ(Field(out, "steady_frame_allocations"), 0) << out;
}

}  // namespace
