#pragma once
// The built-in meshes a renderer can draw, by the names data files use.

#include <optional>
#include <string_view>

namespace dh {

// How `size` (MeshRenderer) is read per mesh, in the object's local units:
//   plane     x wide, z deep, flat on y = 0 (size.y unused)
//   box       x, y, z edge lengths
//   capsule   x diameter, y total height, upright
//   sphere    x diameter (size.y, size.z unused)
//   cylinder  x diameter, y height, upright
enum class PrimitiveMesh { Plane, Box, Capsule, Sphere, Cylinder };

// "plane", "box", "capsule", "sphere", "cylinder".
std::string_view PrimitiveMeshName(PrimitiveMesh mesh);
// Empty for a name that is not one of the above.
std::optional<PrimitiveMesh> PrimitiveMeshFromName(std::string_view name);
// The accepted names, for error messages: "plane, box, capsule, sphere or cylinder".
std::string_view PrimitiveMeshNameList();

}  // namespace dh
