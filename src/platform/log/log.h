#pragma once
// The engine's log: information, warning and error lines. Lines are kept for tests and passed to
// every sink (stderr in the apps, the trace in the simulator).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dh {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, std::string_view text);

    void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }
    // Every line written so far, in order, without its level.
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;

    // A sink that prints "level: text" lines to stderr.
    static Sink StderrSink();

  private:
    std::vector<std::string> lines_;
    std::vector<Sink> sinks_;
};

}  // namespace dh
