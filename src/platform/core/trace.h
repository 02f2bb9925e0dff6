#pragma once
// A record of what happened, one JSON object per happening (the simulator writes them as JSON
// Lines). Emitting does nothing unless a sink is set.

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dh {

class Time;

class Trace {
  public:
    using Record = nlohmann::ordered_json;
    using Sink = std::function<void(const Record&)>;

    explicit Trace(const Time& time) : time_(time) {}
    void SetSink(Sink sink) { sink_ = std::move(sink); }
    bool enabled() const { return static_cast<bool>(sink_); }
    // Adds `t` (unscaled seconds since the world began), `frame` and `type` before the fields.
    void Emit(std::string_view type, const Record& fields = Record::object());

  private:
    const Time& time_;
    Sink sink_;
};

}  // namespace dh
