/*
 * Turns the command line into options, works out which files the run keeps, and checks all its
 * paths together. The caller goes through these in that order, each step using the result of the
 * one before. Parsing stops at the first problem, returning nothing and leaving the message in
 * `error`. An empty path in the file set means that the file is not kept, and both the path check
 * and the game rely on this.
 */
#include "desktop_options.h"

#include <cmath>

#include "bench_battle_fill.h"
#include "platform/core/time.h"
#include "sim/option_numbers.h"

namespace dh {

namespace {

using sim::ParseDouble;
using sim::ParseInt;

// A count from `low` to `high`, for --frames and the benchmark options.
bool ParseCount(const std::string& option, const std::string& text, long low, long high, long& out,
                std::string& error) {
    // Both ends are included. With a limit of 500, "--bench-enemies 501" gives: --bench-enemies
    // needs a whole number from 1 to 500, not "501".
    if (ParseInt(text, out) && out >= low && out <= high) return true;
    error = option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + text + "\"";
    return false;
}

bool ParseSize(const std::string& text, int& width, int& height, std::string& error) {
    // "1280x720" splits at the first x into 1280 and 720. Without an x neither half is parsed, and
    // the && chain goes straight to the error. Both sides share one upper limit but have their own
    // lower ones, so 160x120 passes and 120x160 does not.
    const size_t x = text.find('x');
    if (x != std::string::npos && ParseInt(text.substr(0, x), width) &&
        ParseInt(text.substr(x + 1), height) && width >= 160 && height >= 120 && width <= kMaxWindowSide &&
        height <= kMaxWindowSide)
        return true;
    error = "--size needs WxH from 160x120 to " + std::to_string(kMaxWindowSide) + "x" +
            std::to_string(kMaxWindowSide) + ", not \"" + text + "\"";
    return false;
}

}  // namespace

const char* DesktopHelpText() {
    // Names, defaults and limits are written out by hand here, so a change in the parser below
    // needs the same change in this text.
    return "usage: duelhall [options]\n"
           "  --scene NAME          first scene (QX_SplashScreen, Menu, Gameplay; default the splash)\n"
           "  --seed N              random seed, a non-negative integer (default: from the clock)\n"
           "  --size WxH            window size (default: the last run's, else 1280x720)\n"
           "  --dt S                fixed frame time in seconds, at most 1/3, instead of the real clock\n"
           "  --frames N            quit after N frames\n"
           "  --capture-at N:FILE   save the frame after frame N as a PNG (repeatable)\n"
           "  --script FILE         scripted taps and moves, as for duelhall-sim\n"
           "  --gpu-rebuild-at N    rebuild every GPU object before frame N, as after a lost context\n"
           "  --bot                 the simulator's bot plays the battles\n"
           "  --bench-frames N      run N frames, then print median render and frame times as JSON\n"
           "  --bench-enemies N     with --bench-frames in a battle: N enemies that never fall\n"
           "  --trace FILE          write what happened as JSON Lines, as duelhall-sim does\n"
           "  --prefs FILE          saved settings file (default: the user's data folder)\n"
           "  --memory-prefs        keep saved settings in memory only\n"
           "  --assets DIR          data assets folder (default: the game's own)\n"
           "  --mute                no sound\n"
           "  --version             the version and the commit it was built from\n"
           "With --prefs or --memory-prefs nothing else goes to the data folder either (window size,\n"
           "analytics log).\n"
           "keys: WASD/arrows walk, J attack, K kick, L/Space defend, Esc pause, Z screenshot, F11 full "
           "screen\n"
           "No display (a server, a container)? Watch the bot play on a virtual one:\n"
           "  xvfb-run -a duelhall --bot --dt 0.0167 --frames 1200 --capture-at 1199:battle.png\n";
}

// Reads the arguments from left to right. A repeated option overwrites its earlier value, except
// --capture-at, which adds another capture. File names are only stored here; CheckDesktopPaths
// looks at them later.
std::optional<DesktopOptions> ParseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--bot")
            o.bot = true;
        else if (a == "--memory-prefs")
            o.memoryPrefs = true;
        else if (a == "--mute")
            o.mute = true;
        else if (a == "--scene" || a == "--seed" || a == "--size" || a == "--dt" || a == "--frames" ||
                 a == "--capture-at" || a == "--script" || a == "--bench-frames" || a == "--bench-enemies" ||
                 a == "--prefs" || a == "--trace" || a == "--assets" || a == "--gpu-rebuild-at") {
            // Reached only by options from the list above, so the message can name the option with
            // certainty, unlike a misspelt one, which ends in the last branch.
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken as it stands: "--scene --mute" asks for a scene called
            // "--mute" and does not switch the sound off.
            const std::string& v = args[++i];
            // Starts true because the plain text options that follow accept any value.
            bool ok = true;
            if (a == "--scene")
                o.scene = v;
            else if (a == "--script")
                o.script = v;
            else if (a == "--prefs")
                o.prefs = v;
            else if (a == "--trace")
                o.trace = v;
            else if (a == "--assets")
                o.assets = v;
            else if (a == "--seed") {
                // Parsed into a local first, so `o.seed` is set only by a good value; left unset,
                // it tells the game to take a seed from the clock.
                uint64_t seed = 0;
                ok = ParseInt(v, seed);
                if (ok)
                    o.seed = seed;
                else
                    error = "--seed needs a non-negative integer, not \"" + v + "\"";
            } else if (a == "--dt") {
                // Above the engine's cap a frame would pass less game time than asked.
                ok = ParseDouble(v, o.dt) && o.dt > 0 && o.dt <= static_cast<double>(Time::kMaximumDeltaTime);
                // Zero is refused as well: the game reads a frame time of 0 as "use the real
                // clock".
                if (!ok) error = "--dt needs seconds in (0, 1/3], not \"" + v + "\"";
            } else if (a == "--frames")
                ok = ParseCount(a, v, 1, 1'000'000'000, o.frames, error);
            else if (a == "--bench-frames")
                ok = ParseCount(a, v, 1, 1'000'000, o.benchFrames, error);
            else if (a == "--bench-enemies")
                ok = ParseCount(a, v, 1, kMaxBenchEnemies, o.benchEnemies, error);
            else if (a == "--gpu-rebuild-at")
                ok = ParseCount(a, v, 0, 1'000'000'000, o.gpuRebuildAt, error);
            else if (a == "--size")
                ok = ParseSize(v, o.width, o.height, error);
            else {
                // Only --capture-at is left for this branch, so a name added to the list above
                // without a branch of its own would be read as a capture. The split is at the
                // first colon: "1199:battle.png" is frame 1199 and battle.png, and later colons
                // stay in the file name. "5:" is refused because no file follows.
                const size_t colon = v.find(':');
                long frame = -1;
                ok = colon != std::string::npos && colon + 1 < v.size() &&
                     ParseInt(v.substr(0, colon), frame) && frame >= 0;
                if (ok)
                    o.captures.push_back({frame, v.substr(colon + 1)});
                else
                    error =
                        "--capture-at needs N:FILE with a frame number from 0 and a file, not \"" + v + "\"";
            }
            // Each check that can fail has filled in `error` by now, so one exit serves them all.
            if (!ok) return std::nullopt;
        } else {
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
    }
    // Tested after the loop, so the order in which the two were given does not matter.
    if (o.memoryPrefs && !o.prefs.empty()) {
        error = "--prefs and --memory-prefs exclude each other";
        return std::nullopt;
    }
    return o;
}

// Three cases: --memory-prefs keeps no files, --prefs keeps only the named saves, and otherwise
// all three files lie in the data folder. It only puts paths together and touches nothing on disk.
DesktopFiles FilesOf(const DesktopOptions& options, const std::filesystem::path& dataDir) {
    DesktopFiles files;
    // Every path stays empty, which makes the game use its in-memory store and skip the window
    // size and the analytics file.
    if (options.memoryPrefs) return files;
    if (!options.prefs.empty()) {
        files.saves = options.prefs;
        return files;
    }
    files.saves = dataDir / "settings.json";
    files.windowSize = dataDir / "window.txt";
    files.analyticsLog = dataDir / "analytics.jsonl";
    return files;
}

// Gathers every path of the run under the name the user knows it by, so a message can say which
// option is at fault. The result is empty when there is nothing to object to.
std::optional<std::string> CheckDesktopPaths(const DesktopOptions& options, const DesktopFiles& files) {
    std::vector<sim::NamedPath> named;
    // The `true` goes with paths this run writes. The script and the assets are only read, so
    // their entries below leave it out.
    if (!options.trace.empty()) named.push_back({"--trace", options.trace, true});
    // The frame number is part of the name, which tells several captures apart in a message.
    for (const DesktopCapture& c : options.captures)
        named.push_back({"--capture-at " + std::to_string(c.frame) + ":", c.path, true});
    if (!options.script.empty()) named.push_back({"--script", options.script});
    if (!options.assets.empty()) named.push_back({"--assets", options.assets});
    // The data folder is made on the first save, so its files may lie in a folder not made yet.
    const bool inDataFolder = options.prefs.empty();
    // With --memory-prefs `inDataFolder` is true as well, but the saves path is then empty and no
    // entry is made. A file named with --prefs passes false as the last value, so it does not get
    // the allowance for a folder not made yet.
    if (!files.saves.empty())
        named.push_back({inDataFolder ? "the saves" : "--prefs", files.saves, true, inDataFolder});
    // FilesOf sets this path and the next one only inside the data folder, so their last value is
    // a fixed true.
    if (!files.windowSize.empty()) named.push_back({"the window size file", files.windowSize, true, true});
    if (!files.analyticsLog.empty()) named.push_back({"the analytics log", files.analyticsLog, true, true});
    return sim::CheckRunPaths(named);
}

}  // namespace dh
