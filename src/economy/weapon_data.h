#pragma once
// Battle stats of one weapon, index-parallel to the weapon catalogue. A player sword copies
// damageAmount and weaponCooldownTime when it starts.

#include <algorithm>
#include <cstdint>
#include <string>

namespace dh {

class JsonReader;

struct WeaponData {
    // Damage of this much fills the shop's damage bar; more shows a full bar.
    static constexpr float kFullDamageBar = 5;

    std::string weaponName;        // for designers; the game does not read it
    std::int32_t index = 0;        // for designers; the game does not read it
    float damageAmount = 0;        // health taken per blow
    float weaponCooldownTime = 0;  // seconds the sword stays live after an attack

    float damageBarFill() const { return std::clamp(damageAmount / kFullDamageBar, 0.0f, 1.0f); }

    // The stats of one weapon entry of the catalogue; `position` is its place in the list.
    static WeaponData FromJson(const JsonReader& json, std::int32_t position);
};

}  // namespace dh
