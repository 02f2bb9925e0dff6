#pragma once
// An event that belongs to a named hub: raising it first writes a trace record
// {"type": "event", "hub": ..., "name": ...}, then calls the listeners.
//
// A hub lists each of its events once, by name and member, in a static Events() table; the table
// names the events (NameHubEvents, from the hub's constructor), hands them the trace, and gives
// tools the list of names (HubEventNames).

#include <array>
#include <string_view>
#include <tuple>

#include "platform/core/event.h"
#include "platform/core/trace.h"

namespace dh {

template <class... Args>
class HubEventOf : public EventOf<Args...> {
  public:
    // Set by the hub from its table, when it is made.
    void SetName(std::string_view hub, std::string_view name) {
        hub_ = hub;
        name_ = name;
    }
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

// One line of a hub's table: the name an event is raised and traced under, and its member.
template <class Hub, class Event>
struct HubEntry {
    std::string_view name;
    Event Hub::*member;
};
template <class Hub, class Event>
HubEntry(std::string_view, Event Hub::*) -> HubEntry<Hub, Event>;

// Calls fn(name, event) for every event in the hub's table, in the table's order.
template <class Hub, class Fn>
void ForEachHubEvent(Hub& hub, Fn&& fn) {
    std::apply([&](const auto&... entry) { (fn(entry.name, hub.*entry.member), ...); }, Hub::Events());
}

template <class Hub>
void NameHubEvents(Hub& hub, std::string_view hubName) {
    ForEachHubEvent(hub, [hubName](std::string_view name, auto& event) { event.SetName(hubName, name); });
}

// The hub's event names in its table's order.
template <class Hub>
constexpr auto HubEventNames() {
    return std::apply(
        [](const auto&... entry) { return std::array<std::string_view, sizeof...(entry)>{entry.name...}; },
        Hub::Events());
}

}  // namespace dh
