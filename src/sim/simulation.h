#pragma once
// The headless simulator: runs the real scenes on a fixed clock with scripted inputs, writes the
// trace and returns the summary.

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/sim_options.h"

namespace dh::sim {

struct SimOutcome {
    int status = 0;           // 0 normal run, 1 bad data, 2 bad usage
    std::string error;        // one line when status != 0
    nlohmann::ordered_json summary;  // when status == 0
};

// Trace lines go to `trace` when it is not null (the caller opens --trace).
SimOutcome RunSimulation(const SimOptions& options, std::ostream* trace);

}  // namespace dh::sim
