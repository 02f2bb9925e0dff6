#include "scenes/arena_builder.h"

#include <cmath>

#include "battle/arena.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/arena_dressing_builder.h"

namespace dh {
namespace {

constexpr float kWallThickness = 0.3f;
// The outline's solid part reaches this far beyond the line, so no single step of a moving
// character can cross it, however fast it goes.
constexpr float kOutlineBacking = 2.0f;

SceneObject& AddMesh(World& world, SceneObject& parent, std::string name, PrimitiveMesh mesh, Vec3 size,
                     Vec3 position, float yawDegrees, Color colour) {
    SceneObject& piece = world.CreateObject(std::move(name), &parent);
    piece.transform().SetLocalPosition(position);
    piece.transform().SetLocalRotation(Quat::Euler(0, yawDegrees, 0));
    Material look;
    look.SetColor(colour);
    piece.AddComponent<MeshRenderer>(mesh, size, std::move(look));
    return piece;
}

// A solid wall standing on the floor along a..b (floor points {x, z}). Its solid part is the
// mesh, grown by `backing` on the side `outward` points to (the side nobody walks on).
void AddWall(World& world, SceneObject& parent, std::string name, Vec2 a, Vec2 b, float floorY, float height,
             Color colour, Vec2 outward = {}, float backing = 0) {
    const Vec2 d = b - a;
    const float yaw = std::atan2(d.x, d.y) * kRadToDeg;  // turns +z towards +x
    const Vec2 mid = (a + b) * 0.5f;
    SceneObject& wall =
        AddMesh(world, parent, std::move(name), PrimitiveMesh::Box, {kWallThickness, height, d.Length()},
                {mid.x, floorY + height * 0.5f, mid.y}, yaw, colour);
    // The wall's own +x lies to the right of a..b on the floor.
    const float side = outward.x * d.y - outward.y * d.x < 0 ? -1.0f : 1.0f;
    BoxCollider& solid = wall.AddComponent<BoxCollider>();
    solid.size = Vec3{kWallThickness + backing, height, d.Length()};
    solid.center = Vec3{side * backing * 0.5f, 0, 0};
}

}  // namespace

SceneObject& BuildArena(World& world, const ArenaLayout& layout, const std::string& layoutName,
                        std::string objectName) {
    SceneObject& arena = world.CreateObject(std::move(objectName));
    const NavArea& area = layout.walkable;
    arena.AddComponent<Arena>(layoutName, area);
    const float floorY = area.floorY();
    const float height = layout.wallHeight;

    SceneObject& walls = world.CreateObject("Walls", &arena);
    const auto& outline = area.outline();
    for (size_t i = 0; i < outline.size(); ++i)
        AddWall(world, walls, "Edge " + std::to_string(i + 1), outline[i], outline[(i + 1) % outline.size()],
                floorY, height, layout.dressing.wall, Vec2{} - area.inwardNormals()[i], kOutlineBacking);
    for (size_t i = 0; i < area.walls().size(); ++i)
        AddWall(world, walls, "Wall " + std::to_string(i + 1), area.walls()[i].from, area.walls()[i].to,
                floorY, height, layout.dressing.wall);

    SceneObject& obstacles = world.CreateObject("Obstacles", &arena);
    for (size_t i = 0; i < area.circles().size(); ++i) {
        const NavCircle& c = area.circles()[i];
        SceneObject& pillar =
            AddMesh(world, obstacles, "Pillar " + std::to_string(i + 1), PrimitiveMesh::Cylinder,
                    {c.radius * 2, height, c.radius * 2}, {c.center.x, floorY + height * 0.5f, c.center.y}, 0,
                    layout.dressing.obstacle);
        // Upright, its rounded ends beyond the floor and the top, so its side is a true cylinder.
        CapsuleCollider& solid = pillar.AddComponent<CapsuleCollider>();
        solid.radius = c.radius;
        solid.height = height + 2 * c.radius;
    }
    for (size_t i = 0; i < area.boxes().size(); ++i) {
        const NavBox& b = area.boxes()[i];
        const float yaw = std::atan2(b.axisZ.x, b.axisZ.y) * kRadToDeg;
        SceneObject& block =
            AddMesh(world, obstacles, "Block " + std::to_string(i + 1), PrimitiveMesh::Box,
                    {b.half.x * 2, height, b.half.y * 2}, {b.center.x, floorY + height * 0.5f, b.center.y},
                    yaw, layout.dressing.obstacle);
        block.AddComponent<BoxCollider>().size = Vec3{b.half.x * 2, height, b.half.y * 2};
    }

    DressArena(world, arena, layout);

    SceneObject& places = world.CreateObject(kFirePlacesName, &arena);
    for (size_t i = 0; i < layout.firePlaces.size(); ++i) {
        SceneObject& place = world.CreateObject("Fire Place " + std::to_string(i + 1), &places);
        place.transform().SetLocalPosition(layout.firePlaces[i].position);
        place.transform().SetLocalRotation(Quat::Euler(layout.firePlaces[i].rotation));
    }
    return arena;
}

}  // namespace dh
