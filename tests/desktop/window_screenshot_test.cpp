// Runs the real game in a virtual X display (Xvfb), captures a frame and checks that a scene was
// drawn, not a blank or single-colour frame: many colours, none covering nearly everything.
// The pictures stay in the build folder (screenshots/) for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "xvfb_game.h"

namespace {

struct SceneShot {
    const char* name;
    const char* args;  // after the common ones; none starts on the splash
    int minColours;    // distinct colours, 4 bits per channel
};

void PrintTo(const SceneShot& shot, std::ostream* out) {
    *out << shot.name;
}

class WindowScreenshot : public testing::TestWithParam<SceneShot> {};

// Runs the game with `args` under Xvfb for `frames` frames; its output goes to NAME.log.
void RunGame(const std::string& name, const std::string& args, int frames) {
    xvfb::RunGameIn(DUELHALL_GAME_EXE, name,
                    "--memory-prefs " + args + " --frames " + std::to_string(frames));
}

std::string ShotPath(const std::string& name) {
    return xvfb::ScreenshotPath(name);
}

// Many colours (4 bits per channel), and none covering more than `maxShare` of the frame.
void ExpectDrawn(const std::string& png, int minColours, double maxShare) {
    const xvfb::Picture p = xvfb::LoadPicture(png);
    ASSERT_EQ(p.width, 1280) << png;
    ASSERT_EQ(p.height, 720) << png;
    std::map<int, size_t> colours;
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        ++colours[(p.rgb[i] >> 4) << 8 | (p.rgb[i + 1] >> 4) << 4 | (p.rgb[i + 2] >> 4)];
    size_t most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    const size_t pixels = p.rgb.size() / 3;
    EXPECT_GE(static_cast<int>(colours.size()), minColours) << png;
    EXPECT_LT(static_cast<double>(most) / static_cast<double>(pixels), maxShare)
        << "one colour covers the frame: " << png;
}

TEST_P(WindowScreenshot, DrawsTheScene) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const SceneShot& shot = GetParam();
    const std::string png = ShotPath(shot.name);
    RunGame(shot.name, std::string(shot.args) + " --capture-at 150:" + png, 152);
    ExpectDrawn(png, shot.minColours, 0.7);
}

// A first run as a player makes it: the privacy panel accepted on the splash, the menu, Play, and
// level 1's battle on screen.
TEST(WindowPlaythrough, FirstRunReachesTheMenuAndLevelOne) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const std::string menu = ShotPath("menu"), battle = ShotPath("level1");
    RunGame("playthrough",
            "--script " DUELHALL_SOURCE_DIR "/tests/desktop/first_level.json --capture-at 300:" + menu +
                " --capture-at 700:" + battle,
            702);
    ExpectDrawn(menu, 8, 0.95);  // mostly the menu's dark backdrop
    ExpectDrawn(battle, 40, 0.7);
}

// A lost graphics context comes back empty: the renderer makes every GPU object again through its
// one rebuild path. The frame after it must be the frame the same run draws without it.
TEST(WindowGpuRebuild, DrawsTheSameFrameAfterRebuildingEveryGpuObject) {
    if (!xvfb::HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const std::string plain = ShotPath("battle_plain"), rebuilt = ShotPath("battle_gpu_rebuilt");
    RunGame("battle_plain", "--scene Gameplay --capture-at 120:" + plain, 122);
    RunGame("battle_gpu_rebuilt", "--scene Gameplay --gpu-rebuild-at 60 --capture-at 120:" + rebuilt, 122);
    const xvfb::Picture a = xvfb::LoadPicture(plain), b = xvfb::LoadPicture(rebuilt);
    ASSERT_FALSE(a.rgb.empty()) << plain;
    ASSERT_EQ(a.rgb.size(), b.rgb.size()) << rebuilt;
    size_t differing = 0;
    for (size_t i = 0; i < a.rgb.size(); ++i) differing += a.rgb[i] != b.rgb[i];
    EXPECT_EQ(differing, 0u) << "channels differ between " << plain << " and " << rebuilt;
    ExpectDrawn(rebuilt, 40, 0.7);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowScreenshot,
                         testing::Values(SceneShot{"battle", "--scene Gameplay", 40},
                                         // The first run opens on the splash with its privacy panel.
                                         SceneShot{"first_run", "", 8}),
                         [](const testing::TestParamInfo<SceneShot>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
