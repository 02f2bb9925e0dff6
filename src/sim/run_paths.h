#pragma once
// The files a run names (--trace, --script, --prefs, --assets), checked before anything is opened:
// writing the trace or the saves over another of them would destroy it.

#include <optional>
#include <string>

#include "sim/sim_options.h"

namespace dh::sim {

// A one-line reason to refuse the run, or nothing. Two options collide when they name the same
// file, however spelled (relative, "..", links); --prefs and --trace may not name a folder.
std::optional<std::string> CheckRunPaths(const SimOptions& options);

}  // namespace dh::sim
