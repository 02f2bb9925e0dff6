#pragma once
// Battle stats of one skin, index-parallel to the skin catalogue.

#include <algorithm>

namespace dh {

class JsonReader;

struct CharacterData {
    // A stat of this much fills its shop bar; more shows a full bar.
    static constexpr float kFullHealthBar = 15;
    static constexpr float kFullStaminaBar = 15;

    float health = 0;   // maximum health in battle
    float stamina = 0;  // maximum stamina in battle

    float healthBarFill() const { return std::clamp(health / kFullHealthBar, 0.0f, 1.0f); }
    float staminaBarFill() const { return std::clamp(stamina / kFullStaminaBar, 0.0f, 1.0f); }

    static CharacterData FromJson(const JsonReader& json);
};

}  // namespace dh
