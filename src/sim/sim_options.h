#pragma once
// Command line of the headless simulator. Parsing checks every value on its own and against the
// others (the frame count must fit), so a refused command line has touched nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/simulated_ad_network.h"

namespace dh::sim {

struct SimOptions {
    std::string scene = "QX_SplashScreen";
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    double seconds = 120;
    std::string until;      // stop right after the hub event of this name
    std::string prefsFile;  // empty: a fresh in-memory store
    std::string assetsDir;  // empty: the built-in default
    std::string scriptFile;
    std::string traceFile;
    std::vector<std::pair<std::string, int32_t>> presets;  // --set KEY=VALUE
    bool summary = false;                                  // human-readable lines on stderr at the end
    bool quiet = false;     // the game's warnings and errors stay out of stderr
    bool bot = false;       // a simulated player plays the battles (sim/bot.h)
    SimulatedAdConfig ads;  // --ads: how the simulated ad network behaves (sim/ads_option.h)
    bool help = false;
    bool version = false;
};

// Above this the frame number no longer converts to seconds exactly in double precision.
inline constexpr int64_t kMaxFrames = int64_t{1} << 53;

// Frames a run of `seconds` takes at `dt` per frame (a last partial frame counts as one).
int64_t FrameCount(double seconds, double dt);

// Parses argv (without the program name). On failure returns nothing and sets a one-line error.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The hub event names --until accepts, comma-separated.
std::string UntilEventNames();

const char* HelpText();

}  // namespace dh::sim
