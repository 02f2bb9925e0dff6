/*
 * Reads two stats and ignores other fields, because shop fields share the same entry.
 */
#include "economy/character_data.h"

#include "platform/assets/json_reader.h"

namespace dh {

CharacterData CharacterData::FromJson(const JsonReader& json) {
    CharacterData data;
    data.health = json.Float("health");
    data.stamina = json.Float("stamina");
    return data;
}

}  // namespace dh
