#pragma once
// Turning ids into live pointers. Every world owns its slot tables; an id names its world by a key
// in a small process-wide directory of live worlds, so a handle resolves against its own world
// whichever world is running, and to null once that world has gone. The directory is safe to use
// from several threads (one world per thread); a world's own tables belong to the thread running it.

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/core/ids.h"

namespace dh {

class SceneObject;
class Component;
class World;

template <class T, class Id>
class SlotTable {
  public:
    explicit SlotTable(uint32_t worldKey) : worldKey_(worldKey) {
        slots_.push_back({});
    }  // slot 0 stays null

    Id Add(T* item) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        slots_[index].item = item;
        return Id{index, slots_[index].generation, worldKey_};
    }
    // The id stops resolving at once; the slot is recycled with the next generation.
    void Remove(Id id) {
        if (Get(id) == nullptr) return;
        slots_[id.index].item = nullptr;
        ++slots_[id.index].generation;
        free_.push_back(id.index);
    }
    // Ids of other worlds never resolve here.
    T* Get(Id id) const {
        if (id.world != worldKey_ || id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item : nullptr;
    }
    // Get for an id whose world the directory has already matched to this table (every handle's
    // Get goes through here). Slot 0 never holds an item, so index 0 needs no test of its own.
    T* GetOfThisWorld(Id id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item : nullptr;
    }

  private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };
    uint32_t worldKey_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// What a world registers in the directory: its handle tables and its single instances.
struct WorldTables {
    explicit WorldTables(World& owner);
    ~WorldTables();
    WorldTables(const WorldTables&) = delete;
    WorldTables& operator=(const WorldTables&) = delete;

    World& world;
    const uint32_t key;
    SlotTable<SceneObject, ObjectId> objects{key};
    SlotTable<Component, ComponentId> components{key};
    std::vector<ComponentId> instances;  // by TypeSlots<WorldTables>, see SingleInstance
};

namespace world_directory {

// Keys: the entry index in the low bits, the entry's generation above them.
inline constexpr uint32_t kIndexBits = 12;
inline constexpr uint32_t kCapacity = 1u << kIndexBits;  // live worlds at once, entry 0 unused

struct Entry {
    std::atomic<uint32_t> liveKey{0};  // the key of the world registered here, 0 when free
    std::atomic<WorldTables*> tables{nullptr};
};
extern Entry entries[kCapacity];

// Throws std::length_error when every entry is taken.
uint32_t Register(WorldTables& tables);
void Unregister(uint32_t key);

// Entry 0 is never registered: its key and tables stay 0 and null, so key 0 finds nothing.
inline WorldTables* Find(uint32_t key) {
    const uint32_t index = key & (kCapacity - 1);
    const Entry& e = entries[index];
    if (e.liveKey.load(std::memory_order_acquire) != key) return nullptr;
    return e.tables.load(std::memory_order_relaxed);
}

}  // namespace world_directory

inline SceneObject* Resolve(ObjectId id) {
    const WorldTables* t = world_directory::Find(id.world);
    return t ? t->objects.GetOfThisWorld(id) : nullptr;
}

inline Component* Resolve(ComponentId id) {
    const WorldTables* t = world_directory::Find(id.world);
    return t ? t->components.GetOfThisWorld(id) : nullptr;
}

// The world that code without a World at hand (T::Instance(), Input::) works on, per thread: the
// world last created, stepped or entered through a CurrentWorldScope on this thread, while it lives.
// A key of a gone world counts as none.
uint32_t CurrentWorldKey();
void SetCurrentWorldKey(uint32_t key);
inline WorldTables* CurrentWorldTables() {
    return world_directory::Find(CurrentWorldKey());
}

}  // namespace dh
