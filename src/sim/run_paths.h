#pragma once
// The files a run names on its command line, checked before anything is opened: writing a trace,
// the saves or a capture over another of them would destroy it. One check for every program that
// writes files it is told to (the simulator, the desktop game).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/sim_options.h"

namespace dh::sim {

struct NamedPath {
    std::string option;  // how the message names it: "--trace", "--capture-at 60:", "the saves"
    std::filesystem::path path;
    bool written = false;          // the run creates or replaces this file
    bool folderMayBeMade = false;  // a written file whose missing folder the run creates (the data folder)
};

// A one-line reason to refuse the run, or nothing. Two paths collide when they name the same
// file, however spelled (relative, "..", links); a written file may not be a folder, nor sit in a
// folder that does not exist (unless `folderMayBeMade`).
std::optional<std::string> CheckRunPaths(const std::vector<NamedPath>& paths);

// The simulator's files: --trace and --prefs written, --script and --assets read.
std::optional<std::string> CheckRunPaths(const SimOptions& options);

}  // namespace dh::sim
