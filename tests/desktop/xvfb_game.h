#pragma once
// Running a build of the game in a virtual X display (Xvfb) for the desktop tests: its output goes
// to NAME.log in the screenshot folder, pictures it saves stay there for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace xvfb {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// An empty picture when the file cannot be read.
Picture LoadPicture(const std::string& path);
// The share of pixels within `tolerance` (per channel) of the colour.
double ColourShare(const Picture& p, int r, int g, int b, int tolerance = 12);

inline bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

inline std::string ScreenshotPath(const std::string& name, const char* extension = ".png") {
    std::filesystem::create_directories(DUELHALL_SCREENSHOT_DIR);
    const std::string path = std::string(DUELHALL_SCREENSHOT_DIR) + "/" + name + extension;
    std::filesystem::remove(path);
    return path;
}

// Runs `exe` at 1280x720 on a fixed clock with in-memory saves, muted, seed 7, then `args`.
inline void RunGameIn(const char* exe, const std::string& name, const std::string& args) {
    const std::string log = ScreenshotPath(name, ".log");
    // A missing display, a hung driver or a stuck frame loop must fail the test, not hang it.
    // Under the address sanitizer the GL driver's own allocations (strings of modules it loads and
    // never unloads) count as leaks; they are not the game's, so leak checks are off for this run.
    const std::string command =
        std::string("ASAN_OPTIONS=detect_leaks=0 timeout -k 5 240 xvfb-run -a -s '-screen 0 1280x720x24' ") +
        exe + " --size 1280x720 --dt 0.02 --mute --seed 7 " + args + " >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << "the game failed; its output is in " << log;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace xvfb
