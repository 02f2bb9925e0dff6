#pragma once
// A simple prop built from primitive meshes (the torch): each part is one mesh with a colour at a
// local position under the prop's root.
//
//   battle/torch.json
//   {"name": "Torch",
//    "parts": [{"name": "Pole", "mesh": "cylinder", "size": [0.12, 1.8, 0.12],
//               "position": [0, 0.9, 0], "color": [96, 64, 32, 255]}, ...]}
//
// "mesh" is one of plane, box, capsule, sphere, cylinder; "position" is optional, default origin.

#include <string>
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/color32.h"
#include "platform/render/primitive_mesh.h"

namespace dh {

class JsonReader;

struct PropPartData {
    std::string name;
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    Vec3 size;
    Vec3 position;
    Color32 color;
};

struct PropData {
    std::string name;
    std::vector<PropPartData> parts;

    static PropData FromJson(const JsonReader& json);
};

// The mesh named by the field; AssetError listing the accepted names otherwise.
PrimitiveMesh ReadPrimitiveMesh(const JsonReader& object, std::string_view field);

}  // namespace dh
