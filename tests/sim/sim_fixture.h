#pragma once
// Helpers for simulator tests: a private scratch folder, small files in it, the simulator run in
// process or as the real program (exit status, stdout and stderr apart), and trace lines parsed.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/sim_options.h"
#include "sim/simulation.h"

namespace dh::sim::test {

using Json = nlohmann::ordered_json;

// A fresh folder per test process (ctest runs tests side by side), removed at the end.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes `text` to `name` and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
std::vector<Json> TraceLines(const std::string& text);
// The records of one type, in order.
std::vector<Json> RecordsOf(const std::vector<Json>& trace, const std::string& type);

SimOptions Parse(const std::vector<std::string>& args);

// The real duelhall-sim program.
struct ProgramRun {
    int status = -1;  // exit status, or 128 + the signal that ended it
    std::string out, err;
};
ProgramRun RunProgram(const std::vector<std::string>& args);
// Another program of the game (the desktop game, the balance tool), run the same way.
ProgramRun RunProgramAt(const std::string& exe, const std::vector<std::string>& args);

// Starts the program with stdout going to `outFile`; returns its process id.
int StartProgram(const std::vector<std::string>& args, const std::string& outFile);
// Waits for it; the exit status or 128 + the signal that ended it.
int WaitProgram(int pid);

}  // namespace dh::sim::test
