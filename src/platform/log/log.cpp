/*
 * Stores each line, then hands it with its level to the sinks in the order they were added.
 */
#include "platform/log/log.h"

#include <cstdio>

namespace dh {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    lines_.emplace_back(text);
    for (auto& sink : sinks_) sink(level, text);
}

// Looks within single lines, so a fragment spanning two writes is not found; levels are not part
// of the text.
bool Log::Contains(std::string_view fragment) const {
    for (const auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

Log::Sink Log::StderrSink() {
    return [](LogLevel level, std::string_view text) {
        // The precision bounds each read, since a string_view need not end in a null.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(LogLevelName(level).size()),
                     LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
    };
}

}  // namespace dh
