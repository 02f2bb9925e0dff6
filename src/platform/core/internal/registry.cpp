/*
 * Gives each live world a key and publishes its tables under it, so Find can look them up without
 * a lock. WorldTables registers on construction and unregisters on destruction, both under the
 * mutex guarding the free entries. The current world's key is kept per thread and is not reset
 * when that world goes.
 */
#include "platform/core/internal/registry.h"

#include <mutex>
#include <stdexcept>

namespace dh {

namespace world_directory {

Entry entries[kCapacity];

namespace {

constexpr uint32_t kGenerationLimit = 1u << (32 - kIndexBits);

// Free entries are handed out oldest first, so a freed key's generation comes round again only
// after every other entry has been reused.
struct FreeRing {
    std::mutex mutex;
    uint32_t generation[kCapacity] = {};
    uint16_t ring[kCapacity] = {};
    uint32_t head = 0, count = 0;

    FreeRing() {
        for (uint32_t i = 1; i < kCapacity; ++i) ring[count++] = static_cast<uint16_t>(i);
    }
};

FreeRing& Free() {
    static FreeRing free;
    return free;
}

}  // namespace

uint32_t Register(WorldTables& tables) {
    FreeRing& f = Free();
    std::lock_guard lock(f.mutex);
    if (f.count == 0) throw std::length_error("too many worlds alive at once");
    const uint32_t index = f.ring[f.head];
    f.head = (f.head + 1) % kCapacity;
    --f.count;
    uint32_t& gen = f.generation[index];
    // Wraps to 1, skipping the 0 of a never used entry. Generation 1 of entry 1 gives key 4097.
    gen = gen + 1 < kGenerationLimit ? gen + 1 : 1;
    const uint32_t key = (gen << kIndexBits) | index;
    entries[index].tables.store(&tables, std::memory_order_relaxed);
    // Stored after the tables with release order, so a Find that acquires this key also sees the
    // pointer.
    entries[index].liveKey.store(key, std::memory_order_release);
    return key;
}

void Unregister(uint32_t key) {
    const uint32_t index = key & (kCapacity - 1);
    FreeRing& f = Free();
    std::lock_guard lock(f.mutex);
    // A key already unregistered changes nothing, so no entry joins the ring twice.
    if (index == 0 || entries[index].liveKey.load(std::memory_order_relaxed) != key) return;
    entries[index].liveKey.store(0, std::memory_order_release);
    entries[index].tables.store(nullptr, std::memory_order_relaxed);
    f.ring[(f.head + f.count) % kCapacity] = static_cast<uint16_t>(index);
    ++f.count;
}

}  // namespace world_directory

WorldTables::WorldTables(World& owner) : world(owner), key(world_directory::Register(*this)) {}

WorldTables::~WorldTables() {
    world_directory::Unregister(key);
}

namespace {
thread_local uint32_t currentWorldKey = 0;
}

uint32_t CurrentWorldKey() {
    return currentWorldKey;
}

void SetCurrentWorldKey(uint32_t key) {
    currentWorldKey = key;
}

}  // namespace dh
