#include "scenes/event_system_builder.h"

#include "platform/core/world.h"
#include "presentation/adaptive_drag_threshold.h"

namespace dh {

void BuildEventSystem(World& world) {
    // Its defaults are the tuning: 8 px at 100 dpi, applied at creation to the world's interface.
    world.CreateObject("EventSystem").AddComponent<AdaptiveDragThreshold>();
}

}  // namespace dh
