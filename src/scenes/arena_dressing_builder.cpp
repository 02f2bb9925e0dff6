/*
 * Decorates an arena with meshes that carry no colliders, so the pieces here add nothing solid.
 * DressArena walks the outline, giving each edge a coping and props in the layout's style and each
 * corner a pier, then trims the round and box obstacles. Everything is created through one
 * Dresser, which parents and numbers the pieces. Sizes and places come from the layout and a fixed
 * spread, so the same layout gives the same result.
 */
#include "scenes/arena_dressing_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace dh {

namespace {

// Equal to the wall thickness in the arena builder. Copings and props are placed from it, so
// changing one alone would leave props floating off the wall or sunk into it.
constexpr float kWallThickness = 0.3f;

// Factors above 1 lighten, and the cap keeps channels within 1: 0.8 by 1.5 gives 1. Alpha is kept.
Color Shade(Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// A fixed spread of values in [0, 1) per prop, so every run dresses an arena alike (the world's
// random source is the game's, not the decorator's).
float Spread(size_t i) {
    const float x = std::sin(static_cast<float>(i) * 12.9898f + 4.1414f) * 43758.547f;
    // Taking off the floor also brings negative values into range: -2.3 becomes 0.7.
    return x - std::floor(x);
}

// Must be passed by reference: a copy would carry its own count and give out the same "Prop"
// numbers again.
struct Dresser {
    World& world;
    SceneObject& parent;
    size_t count = 0;

    SceneObject& Piece(PrimitiveMesh mesh, Vec3 size, Vec3 position, float yaw, Color colour,
                       Vec3 scale = Vec3::One()) {
        SceneObject& o = world.CreateObject("Prop " + std::to_string(++count), &parent);
        o.transform().SetLocalPosition(position);
        o.transform().SetLocalRotation(Quat::Euler(0, yaw, 0));
        if (scale != Vec3::One()) o.transform().SetLocalScale(scale);
        Material look;
        look.SetColor(colour);
        o.AddComponent<MeshRenderer>(mesh, size, std::move(look));
        return o;
    }
};

// Floor points are {x, z}, so their y becomes the world's z.
Vec3 At(Vec2 p, float y) {
    return {p.x, y, p.y};
}

void DressEdge(Dresser& d, const ArenaDressing& dr, Vec2 a, Vec2 b, Vec2 inward, float floorY, float height,
               size_t edge) {
    const Vec2 along = b - a;
    const float length = along.Length();
    // Also keeps the division below away from zero. The corner pier is still built, as DressArena
    // adds it itself.
    if (length < 0.5f) return;
    const Vec2 dir = along * (1 / length);
    // Turns a piece's +z along the edge, so its z size is its length: a direction of (1, 0) gives
    // 90 degrees.
    const float yaw = std::atan2(dir.x, dir.y) * kRadToDeg;
    const Vec2 mid = (a + b) * 0.5f;
    // Coping: a lighter course along the top, a little proud of the wall.
    d.Piece(PrimitiveMesh::Box, {kWallThickness + 0.16f, 0.16f, length + 0.1f},
            At(mid, floorY + height + 0.08f), yaw, dr.coping);
    // The outline runs through the middle of the wall, so its inner surface lies half a thickness
    // inward.
    const float face = kWallThickness * 0.5f;
    // Rounded down, but at least one: an edge of 10 gets 3 slots and an edge of 2 gets 1.
    const int slots = std::max(1, static_cast<int>(length / 3.2f));
    for (int i = 0; i < slots; ++i) {
        // Edge 2, slot 1 gives 63. Keys stay distinct while an edge has at most 31 slots; beyond
        // that, some props would merely repeat a look.
        const size_t key = edge * 31 + static_cast<size_t>(i);
        // The middle of the slot: on an edge of 10 with 3 slots, about 1.67, 5 and 8.33.
        const Vec2 p = a + dir * (length * (static_cast<float>(i) + 0.5f) / static_cast<float>(slots));
        switch (dr.props) {
            case DressingProps::Banners: {
                // Low walls get shorter banners. At height 2 the cloth is 1.1 tall and hangs from
                // 0.25 below the top, ending 0.65 above the floor.
                const float tall = std::min(1.5f, height * 0.55f);
                // Half the cloth is 0.02 thick, so its back hangs 0.01 clear of the wall and the
                // two surfaces do not flicker through each other.
                const Vec2 on = p + inward * (face + 0.03f);
                d.Piece(PrimitiveMesh::Box, {0.04f, tall, 0.75f},
                        At(on, floorY + height - 0.25f - tall * 0.5f), yaw, dr.accent);
                // The hem ends level with the cloth's lower edge, and its front stands 0.01 proud
                // so that it is not hidden.
                d.Piece(PrimitiveMesh::Box, {0.05f, 0.12f, 0.77f},
                        At(on + inward * 0.005f, floorY + height - 0.25f - tall + 0.06f), yaw,
                        Shade(dr.accent, 0.6f));
                d.Piece(PrimitiveMesh::Box, {0.08f, 0.08f, 0.9f},
                        At(on + inward * 0.03f, floorY + height - 0.22f), yaw, dr.coping);
                if (Spread(key) < 0.5f) {
                    const Vec2 foot = p + inward * (face + 0.45f) + dir * 0.9f;
                    d.Piece(PrimitiveMesh::Cylinder, {0.5f, 0.7f, 0.5f}, At(foot, floorY + 0.35f), 0,
                            Shade(dr.coping, 0.75f));
                }
                break;
            }
            case DressingProps::Rubble:
                for (int k = 0; k < 3; ++k) {
                    // Sizes run from 0.35 to just under 0.8. Multiplying the key by 3 gives each
                    // stone of a slot its own value, not shared with the next slot's.
                    const float s = 0.35f + 0.45f * Spread(key * 3 + static_cast<size_t>(k));
                    const Vec2 at =
                        p + inward * (face + s * 0.4f) + dir * (static_cast<float>(k) - 1) * 0.55f;
                    // Flattened to 0.6, a stone reaches 0.3 s below its centre, which is only 0.2
                    // s up, so it sits slightly sunk in the floor. The shade does not depend on k,
                    // so the stones of a slot match.
                    d.Piece(PrimitiveMesh::Sphere, {s, s, s}, At(at, floorY + s * 0.2f),
                            37.0f * static_cast<float>(k), Shade(dr.wall, 0.7f + 0.2f * Spread(key + 7)),
                            {1.2f, 0.6f, 1.0f});
                }
                break;
            case DressingProps::Ruins: {
                // Between 0.5 and just under 1.7 tall; half of it is the centre's height, so each
                // stump stands on the floor.
                const float stub = 0.5f + 1.2f * Spread(key);
                d.Piece(PrimitiveMesh::Cylinder, {0.6f, stub, 0.6f},
                        At(p + inward * (face + 0.45f), floorY + stub * 0.5f), 0, dr.coping);
                d.Piece(PrimitiveMesh::Box, {0.85f, 0.2f, 0.85f},
                        At(p + inward * (face + 0.45f), floorY + 0.1f), 0, Shade(dr.coping, 0.85f));
                // Moss over the top of the wall and at its foot.
                d.Piece(PrimitiveMesh::Box, {kWallThickness + 0.2f, 0.05f, 0.9f + Spread(key + 3)},
                        At(p + dir * 0.8f, floorY + height + 0.17f), yaw, dr.accent);
                d.Piece(PrimitiveMesh::Box, {0.5f, 0.04f, 1.3f},
                        At(p - dir * 0.9f + inward * (face + 0.25f), floorY + 0.02f), yaw,
                        Shade(dr.accent, 0.85f));
                break;
            }
            case DressingProps::Rails:
                // Posts and two ropes: the edge of the bridge is a railing.
                for (float u : {-0.25f, 0.25f}) {
                    // A quarter slot either side of the middle spaces posts evenly across slot
                    // borders too. With 3 slots on an edge of 10 they stand at about 0.83, 2.5,
                    // 4.17 and so on.
                    const Vec2 post = p + dir * (length / static_cast<float>(slots) * u) + inward * 0.02f;
                    d.Piece(PrimitiveMesh::Cylinder, {0.2f, height + 0.6f, 0.2f},
                            At(post, floorY + (height + 0.6f) * 0.5f), 0, dr.coping);
                }
                break;
        }
    }
    // Outside the slot loop because each rope spans the whole edge. Both stay below the post tops
    // at height + 0.6.
    if (dr.props == DressingProps::Rails)
        for (float y : {height + 0.25f, height + 0.5f})
            d.Piece(PrimitiveMesh::Box, {0.05f, 0.05f, length}, At(mid + inward * 0.02f, floorY + y), yaw,
                    dr.accent);
}

}  // namespace

void DressArena(World& world, SceneObject& arena, const ArenaLayout& layout) {
    const ArenaDressing& dr = layout.dressing;
    const NavArea& area = layout.walkable;
    const float floorY = area.floorY();
    const float height = layout.wallHeight;
    SceneObject& props = world.CreateObject("Dressing", &arena);
    Dresser d{world, props};

    const auto& outline = area.outline();
    Vec2 centre{};
    for (Vec2 p : outline) centre = centre + p;
    // An empty outline leaves the centre at the origin instead of dividing by zero.
    if (!outline.empty()) centre = centre * (1 / static_cast<float>(outline.size()));
    // Takes a perpendicular of the edge and flips it if it points away from the centre, so the
    // outline may run either way round. For (0, 0) to (4, 0) with centre (2, 2) it gives (0, 1),
    // and the reversed edge gives the same. It relies on the centre lying on the inner side of the
    // edge, as in a convex outline.
    auto inwardOf = [&](Vec2 a, Vec2 b) {
        const Vec2 along = b - a;
        Vec2 n{-along.y, along.x};
        // The lower bound avoids dividing by zero when two neighbouring corners coincide.
        n = n * (1 / std::max(n.Length(), 1e-4f));
        return (centre - (a + b) * 0.5f).x * n.x + (centre - (a + b) * 0.5f).y * n.y < 0 ? n * -1.0f : n;
    };
    for (size_t i = 0; i < outline.size(); ++i) {
        // The remainder joins the last corner to the first. Each edge brings the pier of its
        // starting corner only, so no corner gets two.
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        DressEdge(d, dr, a, b, inwardOf(a, b), floorY, height, i);
        // A pier at every corner.
        d.Piece(PrimitiveMesh::Box, {0.6f, height + 0.35f, 0.6f}, At(a, floorY + (height + 0.35f) * 0.5f),
                std::atan2(b.x - a.x, b.y - a.y) * kRadToDeg,
                dr.props == DressingProps::Rails ? Shade(dr.coping, 0.8f) : dr.coping);
    }
    // Pillars as columns: a base and a capital.
    for (const NavCircle& c : area.circles()) {
        // Half of the 0.24 thickness from each end, so the base rests on the floor and the capital
        // ends level with the pillar's top. Each reaches a quarter radius beyond the shaft.
        for (float y : {0.12f, height - 0.12f})
            d.Piece(PrimitiveMesh::Cylinder, {c.radius * 2.5f, 0.24f, c.radius * 2.5f},
                    {c.center.x, floorY + y, c.center.y}, 0, dr.coping);
    }
    // A cap resting on the block and overhanging it by 0.08 on each side, turned with the block's
    // own z axis.
    for (const NavBox& b : area.boxes()) {
        const float yaw = std::atan2(b.axisZ.x, b.axisZ.y) * kRadToDeg;
        d.Piece(PrimitiveMesh::Box, {b.half.x * 2 + 0.16f, 0.16f, b.half.y * 2 + 0.16f},
                {b.center.x, floorY + height + 0.08f, b.center.y}, yaw, dr.coping);
    }
}

}  // namespace dh
