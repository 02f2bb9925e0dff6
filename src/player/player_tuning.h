#pragma once
// The player character's feel and shape, shared by every skin:
//
//   player/tuning.json
//   {"staminaCost": 2, "walkSpeed": 4.5, "rotateSpeed": 8, "attackTime": 1,
//    "body": {"radius": 0.45, "height": 1.8},
//    "sword": {"center": [0.35, 1.1, 0.95], "radius": 0.12, "length": 1.3},
//    "shield": {"center": [-0.2, 1.1, 0.55], "size": [0.9, 1.1, 0.25]},
//    "foot": {"center": [0, 0.5, 0.85], "radius": 0.35},
//    "enemySlots": {"count": 6, "radius": 2.2}}
//
// Positions are in the character's own frame (z forward). The sword lies along z.

#include <cstdint>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

struct PlayerTuning {
    float staminaCost = 0;
    float walkSpeed = 0;
    float rotateSpeed = 0;
    float attackTime = 1;
    float bodyRadius = 0;
    float bodyHeight = 0;
    Vec3 swordCenter;
    float swordRadius = 0;
    float swordLength = 0;
    Vec3 shieldCenter;
    Vec3 shieldSize;
    Vec3 footCenter;
    float footRadius = 0;
    std::int32_t enemySlotCount = 0;
    float enemySlotRadius = 0;

    static PlayerTuning FromJson(const JsonReader& json);
};

inline constexpr const char* kPlayerTuningResource = "player/tuning";
inline constexpr const char* kPlayerAnimatorResource = "player/animator";

}  // namespace dh
