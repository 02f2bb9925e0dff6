/*
 * Reads a prop as a flat list of coloured primitive meshes, stopping at the first malformed part.
 * Mesh names go through ReadPrimitiveMesh, which is also open to other readers.
 */
#include "battle/prop_data.h"

#include "battle/color32_json.h"
#include "platform/assets/json_reader.h"

namespace dh {

PrimitiveMesh ReadPrimitiveMesh(const JsonReader& object, std::string_view field) {
    std::string name = object.String(field);
    if (auto mesh = PrimitiveMeshFromName(name)) return *mesh;
    // Fail does not return, so no fallback mesh is needed after it.
    object.Fail(field, "expected " + std::string(PrimitiveMeshNameList()) + " (found \"" + name + "\")");
}

PropData PropData::FromJson(const JsonReader& json) {
    json.OnlyFields({"name", "parts"});
    PropData prop;
    prop.name = json.String("name");
    JsonArray parts = json.Array("parts");
    if (parts.Empty()) parts.Reader().FailHere("expected at least 1 part (found none)");
    for (JsonReader part : parts) {
        // Rejecting unknown fields matters for the optional position: a misspelt one would
        // otherwise silently put the part at the origin.
        part.OnlyFields({"name", "mesh", "size", "position", "color"});
        PropPartData data;
        data.name = part.String("name");
        data.mesh = ReadPrimitiveMesh(part, "mesh");
        data.size = part.Vec3("size");
        data.position = part.Has("position") ? part.Vec3("position") : Vec3::Zero();
        data.color = ReadColor32(part.Field("color"));
        prop.parts.push_back(std::move(data));
    }
    return prop;
}

}  // namespace dh
