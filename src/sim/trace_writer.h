#pragma once
// Writes the simulator's trace as JSON Lines. Each record's `t` is the frame number times the
// fixed frame time in double precision, so times read as the script wrote them (176.5, not the
// float-summed 176.500009). The stream is flushed once per simulated second and at the end, so a
// run that is stopped or killed leaves everything up to that point on disk.

#include <cstdint>
#include <ostream>

#include "platform/core/trace.h"

namespace dh::sim {

class TraceWriter {
  public:
    TraceWriter(std::ostream& out, double dt) : out_(out), dt_(dt) {}
    ~TraceWriter() { Flush(); }
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    void Write(const Trace::Record& record);
    // After each frame: flushes when the frame crossed into a new simulated second.
    void FrameDone(int64_t frames);
    void Flush();
    // A write or flush failed (a full disk): the trace on disk is missing records.
    bool failed() const { return out_.fail(); }

  private:
    std::ostream& out_;
    double dt_;
    int64_t flushedSecond_ = 0;
};

}  // namespace dh::sim
