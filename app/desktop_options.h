#pragma once
// The desktop game's command line: every value checked on its own, and every file it names
// checked against the others (sim/run_paths.h), before a window or a file is opened.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/run_paths.h"

namespace dh {

struct DesktopCapture {
    long frame;
    std::string path;
};

struct DesktopOptions {
    std::string scene;
    std::optional<uint64_t> seed;  // none: from the clock
    std::string script, prefs, trace, assets;
    bool bot = false, memoryPrefs = false, mute = false;
    double dt = 0;     // fixed frame time; 0: the real clock
    long frames = -1;  // stop after this many frames; -1: until the window closes
    long benchFrames = 0;
    long benchEnemies = 0;
    long gpuRebuildAt = -1;  // drop and rebuild the renderer's GPU state before this frame
    std::vector<DesktopCapture> captures;
    int width = 0, height = 0;  // 0: the last run's size
    bool help = false, version = false;
};

// The largest window the game asks for, each way (a display refuses more with its own error).
inline constexpr int kMaxWindowSide = 8192;

// Parses argv without the program name; nothing on failure, with a one-line reason.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error);

const char* DesktopHelpText();

// The files a run reads and writes. The player's data folder (`dataDir`) holds the saves, the
// window's size and the analytics log only when no --prefs or --memory-prefs is given.
struct DesktopFiles {
    std::filesystem::path saves;         // empty: saves in memory
    std::filesystem::path windowSize;    // empty: not remembered
    std::filesystem::path analyticsLog;  // empty: not written
};
DesktopFiles FilesOf(const DesktopOptions& options, const std::filesystem::path& dataDir);

// A one-line reason to refuse the run, or nothing (the same checks as the simulator's).
std::optional<std::string> CheckDesktopPaths(const DesktopOptions& options, const DesktopFiles& files);

}  // namespace dh
