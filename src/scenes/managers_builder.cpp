#include "scenes/managers_builder.h"

#include "battle/event_manager.h"
#include "platform/core/world.h"

namespace dh {

void BuildPersistentManagers(World& world) {
    if (EventManager::Instance()) return;  // kept from an earlier scene
    SceneObject& managers = world.CreateObject("Managers");
    world.KeepAcrossLoads(managers);
    managers.AddComponent<EventManager>();
    // The coin manager goes here, after the hub: AddCoinManager(managers) (scenes/coin_builder.h).
}

}  // namespace dh
