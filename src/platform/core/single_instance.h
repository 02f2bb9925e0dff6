#pragma once
// Class-wide `Instance` of a manager. A component registers itself at creation unless a live one
// is registered; one destroyed with its scene counts as absent, so the next scene's copy takes over.
// Registrations belong to the component's world: Instance() reads the current world (see
// CurrentWorldTables), Instance(world) a given one.

#include "platform/core/component.h"
#include "platform/core/internal/type_slot.h"
#include "platform/core/ref.h"

namespace dh {

// The registration table of a world, for Instance(world) without including world.h here.
const WorldTables& TablesOf(const World& world);

template <class T>
class SingleInstance {
  public:
    static T* Instance() {
        const WorldTables* tables = CurrentWorldTables();
        return tables ? InstanceIn(*tables) : nullptr;
    }
    static T* Instance(const World& world) { return InstanceIn(TablesOf(world)); }

  protected:
    // Returns whether `self` became the instance of its world.
    static bool RegisterInstance(T* self) {
        const ComponentId id = static_cast<const Component*>(self)->id();
        WorldTables* tables = world_directory::Find(id.world);
        if (!tables || InstanceIn(*tables) != nullptr) return false;
        const uint32_t slot = Slot();
        if (slot >= tables->instances.size()) tables->instances.resize(slot + 1);
        tables->instances[slot] = id;
        return true;
    }

  private:
    static uint32_t Slot() { return TypeSlots<WorldTables>::Of<T>(); }
    static T* InstanceIn(const WorldTables& tables) {
        const uint32_t slot = Slot();
        if (slot >= tables.instances.size()) return nullptr;
        // The registered id was made from a T, so the cast is exact.
        return static_cast<T*>(tables.components.Get(tables.instances[slot]));
    }
};

}  // namespace dh
