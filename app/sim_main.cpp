// duelhall-sim: the game's scenes, headless, on a fixed clock.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "sim/sim_options.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = dh::sim::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "duelhall-sim: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(dh::sim::HelpText(), stdout);
        return 0;
    }
    std::ofstream traceFile;
    if (!options->traceFile.empty()) {
        traceFile.open(options->traceFile, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            std::fprintf(stderr, "duelhall-sim: cannot write trace file %s\n", options->traceFile.c_str());
            return 2;
        }
    }
    auto outcome = dh::sim::RunSimulation(*options, traceFile.is_open() ? &traceFile : nullptr);
    if (outcome.status != 0) {
        std::fprintf(stderr, "duelhall-sim: %s\n", outcome.error.c_str());
        return outcome.status;
    }
    std::cout << outcome.summary.dump() << std::endl;
    if (options->summary) {
        const auto& s = outcome.summary;
        std::cerr << "Duelhall headless run: scene " << s["scene"].get<std::string>() << ", "
                  << s["frames"].get<long long>() << " frames, " << s["seconds"].get<double>()
                  << " s simulated (" << s["gameSeconds"].get<double>() << " s of game time), stopped by "
                  << s["exit"].get<std::string>() << ".\n";
        std::cerr << "Saved settings:";
        if (s["prefs"].empty()) std::cerr << " (none)";
        for (auto it = s["prefs"].begin(); it != s["prefs"].end(); ++it)
            std::cerr << " " << it.key() << "=" << it.value().dump();
        std::cerr << "\n";
    }
    return 0;
}
