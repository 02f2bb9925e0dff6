#pragma once
// Command line of the headless simulator.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dh::sim {

struct SimOptions {
    std::string scene = "QX_SplashScreen";
    uint64_t seed = 1;
    double dt = 1.0 / 60.0;
    double seconds = 120;
    std::string until;       // stop right after the hub event of this name
    std::string prefsFile;   // empty: a fresh in-memory store
    std::string assetsDir;   // empty: the built-in default
    std::string scriptFile;
    std::string traceFile;
    std::vector<std::pair<std::string, int32_t>> presets;  // --set KEY=VALUE
    bool summary = false;    // human-readable lines on stderr at the end
    bool help = false;
};

// Parses argv (without the program name). On failure returns nothing and sets a one-line error.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

const char* HelpText();

}  // namespace dh::sim
