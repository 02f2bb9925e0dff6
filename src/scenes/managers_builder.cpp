/*
 * Puts the event hub and the coin manager on one object marked to survive scene loads, unless a
 * hub is already live.
 */
#include "scenes/managers_builder.h"

#include "battle/event_manager.h"
#include "platform/core/world.h"
#include "scenes/coin_builder.h"

namespace dh {

void BuildPersistentManagers(World& world) {
    if (EventManager::Instance()) return;  // kept from an earlier scene
    SceneObject& managers = world.CreateObject("Managers");
    world.KeepAcrossLoads(managers);
    managers.AddComponent<EventManager>();
    AddCoinManager(managers);
}

}  // namespace dh
