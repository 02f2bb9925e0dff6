#pragma once
// Process-wide slot tables that turn ids into live pointers. They are process-wide (not per world)
// so that a handle can be checked anywhere, also after its world has gone. Single-threaded.

#include <cstdint>
#include <vector>

#include "platform/core/ids.h"

namespace dh {

class SceneObject;
class Component;

template <class T, class Id>
class SlotTable {
public:
    SlotTable() { slots_.push_back({}); }  // slot 0 stays null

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
        return Id{index, slots_[index].generation};
    }
    // The id stops resolving at once; the slot is recycled with the next generation.
    void Remove(Id id) {
        if (Get(id) == nullptr) return;
        slots_[id.index].item = nullptr;
        ++slots_[id.index].generation;
        free_.push_back(id.index);
    }
    T* Get(Id id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item : nullptr;
    }

private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

SlotTable<SceneObject, ObjectId>& ObjectSlots();
SlotTable<Component, ComponentId>& ComponentSlots();

}  // namespace dh
