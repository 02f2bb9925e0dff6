#pragma once
// Checkable identities of scene objects and components: the world they belong to, a slot index in
// that world's table and a generation. A slot is reused only with a new generation, and a world key
// only with a new world generation, so an old id never names a newer thing.

#include <cstdint>

namespace dh {

struct ObjectId {
    uint32_t index = 0;  // 0 is never a valid slot
    uint32_t generation = 0;
    uint32_t world = 0;  // key in the process's world directory; 0 is never a world
    constexpr bool IsNull() const { return index == 0; }
    friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

struct ComponentId {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t world = 0;
    constexpr bool IsNull() const { return index == 0; }
    friend constexpr bool operator==(ComponentId, ComponentId) = default;
};

}  // namespace dh
