#pragma once
// The low-poly meshes figures are put together from: body parts in unit sizes (scaled per
// figure), head pieces, shields and weapons. Weapons and shields are built in the holder's hand
// frame (grip at the origin, blade along +z; shield face towards +z), so the same meshes serve the
// battle and a shop's preview: BuildWeaponParts gives a weapon's meshes and colours on their own.

#include <array>

#include "platform/render/built_mesh.h"
#include "platform/render/scene_extras.h"
#include "presentation/figure/figure_look.h"

namespace dh {

// A weapon as three meshes of one colour each: the blade, the hilt (grip, guard, pommel) and
// marks (runes, a glowing edge) that are drawn unlit; `bladeLength` is where the tip is on +z.
struct WeaponParts {
    BuiltMesh blade, hilt, marks;
    Color bladeColour, hiltColour, markColour;
    float bladeLength = 0;
};
WeaponParts BuildWeaponParts(WeaponStyle style);

struct FigureMeshes {
    struct Head {
        ShapeMesh main = 0, accent = 0, dark = 0;
    };
    struct Shield {
        ShapeMesh face = 0, rim = 0;
    };
    struct Weapon {
        ShapeMesh blade = 0, hilt = 0, marks = 0;
        Color bladeColour, hiltColour, markColour;
        float bladeLength = 0;
    };
    ShapeMesh limb = 0, torso = 0, box = 0, ball = 0, pauldron = 0, cape = 0;
    std::array<Head, 8> heads{};
    std::array<Shield, 4> shields{};
    std::array<Weapon, static_cast<size_t>(WeaponStyle::Count)> weapons{};

    // Builds every mesh and adds it to the queue (once per queue: it allocates).
    void AddTo(DrawQueue& queue);
    bool ready() const { return limb != 0; }
};

}  // namespace dh
