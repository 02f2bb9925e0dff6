/*
 * Holds one table per kind as a function-local static, built on its first use.
 */
#include "platform/core/registry.h"

namespace dh {

SlotTable<SceneObject, ObjectId>& ObjectSlots() {
    static SlotTable<SceneObject, ObjectId> table;
    return table;
}

SlotTable<Component, ComponentId>& ComponentSlots() {
    static SlotTable<Component, ComponentId> table;
    return table;
}

}  // namespace dh
