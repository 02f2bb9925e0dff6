#pragma once
// Enemy kinds as designers write them: the names waves use, with each kind's health, speeds,
// sword and body look. Every kind guards alike (the defence roll is the enemy controller's own), so
// kinds differ in what they can take, what they deal, how fast they come and how they look.
//
//   enemies/kinds.json
//   {"kinds": [{"name": "Grunt", "maxHealth": 6, "walkSpeed": 1.5, "runSpeed": 3.5,
//               "swordDamage": 8, "swordCooldown": 0.6,
//               "bodyColor": [170, 50, 40, 255], "bodyDiameter": 0.8, "bodyHeight": 1.8}, ...]}
//
// The sword fields may be left out; they then take the values below. Names are unique;
// a level naming a kind not listed here fails to load, naming the level's file and field.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

struct EnemyKind {
    std::string name;
    float maxHealth = 0;  // above 0
    float walkSpeed = 0;  // above 0
    float runSpeed = 0;   // above 0
    // The sword: health taken from the player per blow, and how long it stays live per swing.
    float swordDamage = 10;
    float swordCooldown = 0.5f;
    // The upright capsule of the body, drawn and hit.
    Color bodyColor;
    float bodyDiameter = 0;
    float bodyHeight = 0;  // at least the diameter
};

struct EnemyKindList {
    std::vector<EnemyKind> kinds;

    // The kind of that name, or null.
    const EnemyKind* Find(std::string_view name) const;

    static EnemyKindList FromJson(const JsonReader& json);
};

inline constexpr const char* kEnemyKindsResource = "enemies/kinds";

}  // namespace dh
