#pragma once
// An event that belongs to a named hub: raising it first writes a trace record
// {"type": "event", "hub": ..., "name": ...}, then calls the listeners.

#include <string_view>

#include "platform/core/event.h"
#include "platform/core/trace.h"

namespace dh {

template <class... Args>
class HubEventOf : public EventOf<Args...> {
public:
    HubEventOf(std::string_view hub, std::string_view name) : hub_(hub), name_(name) {}

    // Set by the hub once it exists in a world.
    void SetTrace(Trace* trace) { trace_ = trace; }
    std::string_view name() const { return name_; }

    void Invoke(Args... args) {
        if (trace_ && trace_->enabled()) trace_->Emit("event", {{"hub", hub_}, {"name", name_}});
        EventOf<Args...>::Invoke(args...);
    }

private:
    std::string_view hub_;
    std::string_view name_;
    Trace* trace_ = nullptr;
};

using HubEvent = HubEventOf<>;
using HubIntEvent = HubEventOf<int32_t>;
using HubFloatEvent = HubEventOf<float>;
using HubBoolEvent = HubEventOf<bool>;
using HubSceneObjectEvent = HubEventOf<ObjectRef>;
using HubVector3Event = HubEventOf<Vec3>;

}  // namespace dh
