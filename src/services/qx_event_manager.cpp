#include "services/qx_event_manager.h"

#include "platform/core/world.h"

namespace dh {

void QXEventManager::Awake() {
    if (!RegisterInstance(this)) return;  // the live hub serves this scene
    Trace* trace = &world().trace();
    ForEachHubEvent(*this, [trace](std::string_view, auto& event) { event.SetTrace(trace); });
}

}  // namespace dh
