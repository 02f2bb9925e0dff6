/*
 * Reads one weapon's battle stats from its catalogue entry; the name shares the shop's "itemName"
 * field, and the caller supplies the index.
 */
#include "economy/weapon_data.h"

#include "platform/assets/json_reader.h"

namespace dh {

WeaponData WeaponData::FromJson(const JsonReader& json, std::int32_t position) {
    WeaponData data;
    data.weaponName = json.String("itemName");
    data.index = position;
    data.damageAmount = json.Float("damageAmount");
    data.weaponCooldownTime = json.Float("weaponCooldownTime");
    return data;
}

}  // namespace dh
