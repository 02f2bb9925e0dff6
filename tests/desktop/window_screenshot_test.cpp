// Runs the real game in a virtual X display (Xvfb), captures a frame and checks that a scene was
// drawn, not a blank or single-colour frame: many colours, none covering nearly everything.
// The pictures stay in the build folder (screenshots/) for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

struct SceneShot {
    const char* name;
    const char* args;  // after the common ones; none starts on the splash
    int minColours;    // distinct colours, 4 bits per channel
};

void PrintTo(const SceneShot& shot, std::ostream* out) { *out << shot.name; }

class WindowScreenshot : public testing::TestWithParam<SceneShot> {};

// Runs the game with `args` under Xvfb for `frames` frames; its output goes to NAME.log.
void RunGame(const std::string& name, const std::string& args, int frames) {
    const std::string log = std::string(DUELHALL_SCREENSHOT_DIR) + "/" + name + ".log";
    // A missing display, a hung driver or a stuck frame loop must fail the test, not hang it.
    // Under the address sanitizer the GL driver's own allocations (strings of modules it loads and
    // never unloads) count as leaks; they are not the game's, so leak checks are off for this run.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 timeout -k 5 240 xvfb-run -a -s '-screen 0 1280x720x24' ") +
                                DUELHALL_GAME_EXE + " --size 1280x720 --dt 0.02 --memory-prefs --mute --seed 7 " + args +
                                " --frames " + std::to_string(frames) + " >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << "the game failed; its output is in " << log;
}

std::string ShotPath(const std::string& name) {
    std::filesystem::create_directories(DUELHALL_SCREENSHOT_DIR);
    const std::string png = std::string(DUELHALL_SCREENSHOT_DIR) + "/" + name + ".png";
    std::filesystem::remove(png);
    return png;
}

// Many colours (4 bits per channel), and none covering more than `maxShare` of the frame.
void ExpectDrawn(const std::string& png, int minColours, double maxShare) {
    const Picture p = Load(png);
    ASSERT_EQ(p.width, 1280) << png;
    ASSERT_EQ(p.height, 720) << png;
    std::map<int, size_t> colours;
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        ++colours[(p.rgb[i] >> 4) << 8 | (p.rgb[i + 1] >> 4) << 4 | (p.rgb[i + 2] >> 4)];
    size_t most = 0;
    for (const auto& [colour, count] : colours) most = std::max(most, count);
    const size_t pixels = p.rgb.size() / 3;
    EXPECT_GE(static_cast<int>(colours.size()), minColours) << png;
    EXPECT_LT(static_cast<double>(most) / static_cast<double>(pixels), maxShare) << "one colour covers the frame: " << png;
}

TEST_P(WindowScreenshot, DrawsTheScene) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const SceneShot& shot = GetParam();
    const std::string png = ShotPath(shot.name);
    RunGame(shot.name, std::string(shot.args) + " --capture-at 150:" + png, 152);
    ExpectDrawn(png, shot.minColours, 0.7);
}

// A first run as a player makes it: the privacy panel accepted on the splash, the menu, Play, and
// level 1's battle on screen.
TEST(WindowPlaythrough, FirstRunReachesTheMenuAndLevelOne) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps adds it)";
    const std::string menu = ShotPath("menu"), battle = ShotPath("level1");
    RunGame("playthrough",
            "--script " DUELHALL_SOURCE_DIR "/tests/desktop/first_level.json --capture-at 300:" + menu +
                " --capture-at 700:" + battle,
            702);
    ExpectDrawn(menu, 8, 0.95);  // mostly the menu's dark backdrop
    ExpectDrawn(battle, 40, 0.7);
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowScreenshot,
                         testing::Values(SceneShot{"battle", "--scene Gameplay", 40},
                                         // The first run opens on the splash with its privacy panel.
                                         SceneShot{"first_run", "", 8}),
                         [](const testing::TestParamInfo<SceneShot>& p) { return std::string(p.param.name); });

}  // namespace
