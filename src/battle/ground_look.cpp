/*
 * Reads the ground's textures and tints as two parallel lists. Validation ties them together:
 * there is at least one texture, and each texture index also has a tint.
 */
#include "battle/ground_look.h"

#include "battle/color32_json.h"
#include "platform/assets/json_reader.h"
#include "platform/assets/resource_name.h"

namespace dh {

GroundLook GroundLook::FromJson(const JsonReader& json) {
    json.OnlyFields({"groundTextures", "groundTexturesColor"});
    GroundLook look;
    JsonArray textures = json.Array("groundTextures");
    if (textures.Empty()) textures.Reader().FailHere("expected at least 1 texture name (found none)");
    for (JsonReader texture : textures) {
        std::string name = texture.AsString();
        // Checked as the list is read, so a malformed name is reported at its own array element
        // and not later, when the texture is loaded.
        if (!IsValidResourceName(name))
            texture.FailHere("expected " + std::string(kResourceNameRule) + " (found \"" + name + "\")");
        look.groundTextures.push_back(std::move(name));
    }
    JsonArray tints = json.Array("groundTexturesColor");
    // Surplus tints are allowed and kept: 3 textures with 5 tints pass, while 3 textures with 2
    // tints fail, since index 2 would have no tint.
    if (tints.Size() < textures.Size())
        tints.Reader().FailHere("expected at least " + std::to_string(textures.Size()) +
                                " tints, one per ground texture (found " + std::to_string(tints.Size()) +
                                ")");
    for (JsonReader tint : tints) look.groundTexturesColor.push_back(ReadColor32(tint));
    return look;
}

}  // namespace dh
