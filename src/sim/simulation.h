#pragma once
// The headless simulator: runs the real scenes on a fixed clock with scripted inputs, writes the
// trace and returns the summary.
//
// Everything that can be checked is checked before a file is written: the options, the files they
// name, the script and the first scene. A run that is refused leaves every file as it was.

#include <csignal>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/sim_options.h"

namespace dh::sim {

struct SimIo {
    // Trace lines go here instead of to --trace (tests); --trace is opened only when this is null.
    std::ostream* trace = nullptr;
    // The game's warnings and errors, unless --quiet; null keeps them in the trace only.
    std::ostream* messages = nullptr;
    // Set (to the signal number) by a signal handler: the run stops after the current frame.
    const volatile std::sig_atomic_t* stopSignal = nullptr;
};

struct SimOutcome {
    // 0 a normal run; 1 bad data or a failed run; 2 bad usage; 128+N stopped by signal N
    int status = 0;
    std::string error;               // one line when status is 1 or 2
    nlohmann::ordered_json summary;  // null when the run was refused before it started
};

SimOutcome RunSimulation(const SimOptions& options, const SimIo& io = {});

// The summary for a person: what happened, and where to look for more.
std::string SummaryText(const nlohmann::ordered_json& summary, const SimOptions& options);

}  // namespace dh::sim
