#pragma once
// The desktop game's --trace file: the world's records as JSON Lines, with every log line and
// saved-setting write as the simulator has them. Flushed about once a second and at the end, so a
// stopped game leaves what it did on disk; a write that fails is reported, not lost in silence.

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/trace.h"

namespace dh {

class DesktopTrace {
  public:
    // Opens (and empties) the file; false with `error` set when it cannot.
    bool Open(const std::string& path, std::string& error);

    void Write(const Trace::Record& record);
    // After each frame: flushes when a second has passed since the last flush.
    void FrameDone();
    // Flushes; why the file could not be written, if it could not.
    std::optional<std::string> Finish();
    // The first write failure so far.
    const std::optional<std::string>& failure() const { return failure_; }

  private:
    void Flush();

    std::string path_;
    std::ofstream out_;
    std::chrono::steady_clock::time_point lastFlush_;
    std::optional<std::string> failure_;
};

}  // namespace dh
