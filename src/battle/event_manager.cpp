#include "battle/event_manager.h"

#include "platform/core/world.h"

namespace dh {

void EventManager::Awake() {
    if (!RegisterInstance(this)) return;  // a live hub serves this scene already
    Trace* trace = &world().trace();
    ForEachHubEvent(*this, [trace](std::string_view, auto& event) { event.SetTrace(trace); });
}

}  // namespace dh
