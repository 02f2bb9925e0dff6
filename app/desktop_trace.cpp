/*
 * Appends records to a JSON Lines file, one a line, through a buffered stream that is flushed by
 * time and once more at the end. A flush is also where a failed write is noticed: the first reason
 * is kept, and from then on writing and flushing do nothing.
 */
#include "desktop_trace.h"

#include <cerrno>
#include <cstring>

namespace dh {

bool DesktopTrace::Open(const std::string& path, std::string& error) {
    path_ = path;
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write trace file " + path + ": " + std::strerror(errno);
        return false;
    }
    lastFlush_ = std::chrono::steady_clock::now();
    return true;
}

void DesktopTrace::Write(const Trace::Record& record) {
    if (failure_) return;
    // Replace, not throw, on text that is not UTF-8 (a log line quoting a damaged file).
    out_ << record.dump(-1, ' ', false, Trace::Record::error_handler_t::replace) << '\n';
}

void DesktopTrace::FrameDone() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFlush_ < std::chrono::seconds(1)) return;
    lastFlush_ = now;
    Flush();
}

std::optional<std::string> DesktopTrace::Finish() {
    Flush();
    return failure_;
}

void DesktopTrace::Flush() {
    if (failure_) return;
    // Cleared first so the message quotes an error from this flush, not an older one; when it
    // stays 0 the reason is left out.
    errno = 0;
    out_.flush();
    if (!out_)
        failure_ = "trace file " + path_ + " could not be written" +
                   (errno ? std::string(": ") + std::strerror(errno) : "");
}

}  // namespace dh
