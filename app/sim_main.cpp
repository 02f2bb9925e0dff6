// duelhall-sim: the game's scenes, headless, on a fixed clock.

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "build_version.h"
#include "install_layout.h"
#include "sim/sim_options.h"
#include "sim/simulation.h"
#include "stop_signal.h"

#ifndef DUELHALL_DEFAULT_ASSETS_DIR
// A relative folder, so without a build setting it is looked up from the current directory.
#define DUELHALL_DEFAULT_ASSETS_DIR "assets"
#endif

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
    if (options->version) {
        std::printf("duelhall-sim %s\n", dh::BuildVersion());
        return 0;
    }
    if (options->assetsDir.empty())
        options->assetsDir = dh::InstalledDataPath("assets", DUELHALL_DEFAULT_ASSETS_DIR);
    // Installed before the run starts, since the run is handed the flag's address to watch; the
    // early exits above keep the default signal actions.
    dh::app::CatchStopSignals();
    try {
        const auto outcome = dh::sim::RunSimulation(*options, {nullptr, &std::cerr, &dh::app::stopSignal});
        // The summary is one JSON line on standard output, while the error and the readable text
        // go to standard error, so a script can parse the one without the other. A run that ends
        // with an error still prints its summary if it has one.
        if (!outcome.summary.is_null()) std::cout << outcome.summary.dump() << std::endl;
        if (!outcome.error.empty()) std::fprintf(stderr, "duelhall-sim: %s\n", outcome.error.c_str());
        if (options->summary && !outcome.summary.is_null())
            std::cerr << dh::sim::SummaryText(outcome.summary, *options);
        return outcome.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duelhall-sim: internal error: %s\n", e.what());
        return 70;
    }
}
