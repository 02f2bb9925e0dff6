#include "sim/trace_writer.h"

#include <cmath>
#include <ostream>

namespace dh::sim {

void TraceWriter::Write(const Trace::Record& record) {
    Trace::Record line = record;
    const double frames = static_cast<double>(record.value("frame", int64_t{0}));
    line["t"] = std::round(frames * dt_ * 1e6) / 1e6;
    // Replace, not throw, on text that is not UTF-8 (a log line quoting a damaged file).
    out_ << line.dump(-1, ' ', false, Trace::Record::error_handler_t::replace) << '\n';
}

void TraceWriter::FrameDone(int64_t frames) {
    const auto second = static_cast<int64_t>(std::floor(static_cast<double>(frames) * dt_));
    if (second == flushedSecond_) return;
    flushedSecond_ = second;
    Flush();
}

void TraceWriter::Flush() {
    out_.flush();
}

}  // namespace dh::sim
