/*
 * Translates between mesh kinds and their data-file names by searching one small table in both
 * directions.
 */
#include "platform/render/primitive_mesh.h"

#include <array>
#include <utility>

namespace dh {
namespace {

constexpr std::array<std::pair<PrimitiveMesh, std::string_view>, 5> kNames{{
    {PrimitiveMesh::Plane, "plane"},
    {PrimitiveMesh::Box, "box"},
    {PrimitiveMesh::Capsule, "capsule"},
    {PrimitiveMesh::Sphere, "sphere"},
    {PrimitiveMesh::Cylinder, "cylinder"},
}};

}  // namespace

std::string_view PrimitiveMeshName(PrimitiveMesh mesh) {
    for (const auto& [m, name] : kNames)
        if (m == mesh) return name;
    // A value outside the table reads as a box.
    return "box";
}

// The match is exact and case-sensitive: "box" is found, "Box" is not.
std::optional<PrimitiveMesh> PrimitiveMeshFromName(std::string_view name) {
    for (const auto& [m, n] : kNames)
        if (n == name) return m;
    return std::nullopt;
}

std::string_view PrimitiveMeshNameList() {
    return "plane, box, capsule, sphere or cylinder";
}

}  // namespace dh
