/*
 * Builds the meshes that figures are assembled from and registers them with a draw queue, keeping
 * the returned handles. Weapons come from BuildWeaponParts, which needs no queue, while body
 * parts, head pieces and shields are made directly in AddTo. Handle 0 stands for a part that has
 * no mesh. The head, shield and weapon tables are indexed by enum value, so their sizes and the
 * order of the enums have to stay in step.
 */
#include "presentation/figure/figure_meshes.h"

namespace dh {

namespace {

// Cylinders and cones stand along +y; this turns them to lie along +z.
const Quat kAlongZ = Quat::AngleAxis(90, Vec3::Right());

PiecePlace At(Vec3 p, Quat r = Quat::Identity()) {
    return {p, r};
}

// A grip along z from `from` for `length`, with a pommel behind it.
void Grip(MeshBuilder& b, float from, float length, float radius, float pommel) {
    // The grip thins towards the guard. The iron sword's runs from -0.1 to -0.1 + 0.14 = 0.04,
    // just short of the guard's middle at 0.05, so the two meet without a gap.
    b.Cylinder(radius, radius * 0.9f, length, 4, At({0, 0, from}, kAlongZ));
    // The centre sits only 0.6 of the pommel's radius behind the grip's end, so the ball overlaps
    // the grip and looks attached.
    b.Ball({pommel, pommel, pommel}, 2, 4, At({0, 0, from - pommel * 0.6f}));
}

}  // namespace

// Each case adds its shapes to the three builders and replaces only the colours that differ from
// the steel, leather and white set first. Parts of one colour have to go into the same builder,
// because a mesh carries a single colour.
WeaponParts BuildWeaponParts(WeaponStyle style) {
    WeaponParts w;
    MeshBuilder blade, hilt, marks;
    const Color steel = Color::FromBytes(200, 205, 215, 255);
    const Color leather = Color::FromBytes(90, 55, 35, 255);
    w.bladeColour = steel;
    w.hiltColour = leather;
    w.markColour = Color::FromBytes(255, 255, 255, 255);
    switch (style) {
        case WeaponStyle::IronSword:
            // Each loft entry is a section: its place along z, its width, its thickness and, where
            // given, a sideways shift along x. A last width of 0 closes the blade to a point.
            blade.Loft({{0.06f, 0.034f, 0.008f}, {0.72f, 0.03f, 0.008f}, {0.84f, 0, 0.003f}});
            hilt.Box({0.11f, 0.016f, 0.02f}, At({0, 0, 0.05f}));
            Grip(hilt, -0.1f, 0.14f, 0.016f, 0.028f);
            // Repeats the z of the blade's last section, here 0.84. The two are separate numbers,
            // so a change to the blade's tip has to be made in both places.
            w.bladeLength = 0.84f;
            break;
        case WeaponStyle::Broadsword:
            blade.Loft({{0.07f, 0.062f, 0.013f}, {0.9f, 0.055f, 0.013f}, {1.05f, 0, 0.005f}});
            hilt.Box({0.17f, 0.022f, 0.03f}, At({0, 0, 0.05f}));
            hilt.Box({0.03f, 0.03f, 0.04f}, At({0.17f, 0.02f, 0.05f}));
            hilt.Box({0.03f, 0.03f, 0.04f}, At({-0.17f, 0.02f, 0.05f}));
            Grip(hilt, -0.2f, 0.24f, 0.018f, 0.035f);
            w.bladeColour = Color::FromBytes(175, 178, 185, 255);
            w.hiltColour = Color::FromBytes(70, 45, 30, 255);
            w.bladeLength = 1.05f;
            break;
        case WeaponStyle::RuneBlade:
            blade.Loft(
                {{0.06f, 0.026f, 0.007f}, {0.5f, 0.03f, 0.007f}, {0.9f, 0.02f, 0.006f}, {1.02f, 0, 0.003f}});
            // The guard is a short loft too: it opens from a width of 0 to 0.12 and narrows again
            // to 0.02, which gives a pointed cross shape instead of a bar.
            hilt.Loft({{0.02f, 0.0f, 0.02f}, {0.05f, 0.12f, 0.02f}, {0.08f, 0.02f, 0.015f}});
            Grip(hilt, -0.11f, 0.14f, 0.015f, 0.03f);
            // Five runes, centred at z = 0.16, 0.31, 0.46, 0.61 and 0.76. Their thickness of 0.011
            // is more than the blade's 0.007, so they stand out of both faces instead of being
            // buried in it.
            for (int i = 0; i < 5; ++i)
                marks.Box({0.008f, 0.011f, 0.025f}, At({0, 0, 0.16f + 0.15f * static_cast<float>(i)}));
            w.bladeColour = Color::FromBytes(150, 170, 210, 255);
            w.hiltColour = Color::FromBytes(40, 50, 90, 255);
            w.markColour = Color::FromBytes(110, 230, 255, 255);
            w.bladeLength = 1.02f;
            break;
        case WeaponStyle::DragonFang:
            // Curved like a fang, a row of teeth glowing along its back.
            blade.Loft({{0.06f, 0.04f, 0.011f, 0},
                        {0.3f, 0.052f, 0.011f, 0.015f},
                        {0.55f, 0.055f, 0.011f, 0.045f},
                        {0.78f, 0.042f, 0.01f, 0.09f},
                        {0.95f, 0, 0.004f, 0.16f}});
            // The shift from -0.1 to 0.1 slants the guard across the grip.
            hilt.Loft({{0.0f, 0.05f, 0.03f, -0.1f}, {0.05f, 0.09f, 0.03f, 0}, {0.09f, 0.03f, 0.02f, 0.1f}});
            Grip(hilt, -0.12f, 0.15f, 0.017f, 0.032f);
            for (int i = 0; i < 4; ++i) {
                // The teeth start at z = 0.15, 0.32, 0.49 and 0.66 and are 0.06 long, so the last
                // ends at 0.72, well before the tip at 0.95.
                const float z = 0.15f + 0.17f * static_cast<float>(i);
                // Follows the curved back of the blade: the shift grows with the square of i,
                // giving x of about -0.04, -0.033, -0.013 and 0.02. If the blade's sections
                // change, this curve has to be fitted again or the teeth will float or sink.
                const float x = -0.04f + 0.06f * static_cast<float>(i) * static_cast<float>(i) / 9.0f;
                marks.Loft({{z, 0.0f, 0.006f, x},
                            {z + 0.03f, 0.012f, 0.006f, x - 0.03f},
                            {z + 0.06f, 0, 0.004f, x - 0.01f}});
            }
            w.bladeColour = Color::FromBytes(150, 45, 35, 255);
            w.hiltColour = Color::FromBytes(200, 150, 50, 255);
            w.markColour = Color::FromBytes(255, 170, 50, 255);
            w.bladeLength = 0.95f;
            break;
        case WeaponStyle::Shortsword:
            blade.Loft({{0.06f, 0.036f, 0.009f}, {0.5f, 0.034f, 0.009f}, {0.62f, 0, 0.004f}});
            hilt.Box({0.07f, 0.015f, 0.018f}, At({0, 0, 0.045f}));
            Grip(hilt, -0.09f, 0.12f, 0.016f, 0.025f);
            w.bladeColour = Color::FromBytes(160, 160, 165, 255);
            w.bladeLength = 0.62f;
            break;
        // The only weapon without a guard. Its blade widens to 0.11 at z = 0.75 and closes within
        // the last 0.07, which makes a heavy, blunt end.
        case WeaponStyle::Cleaver:
            blade.Loft({{0.06f, 0.06f, 0.014f, 0.02f},
                        {0.45f, 0.1f, 0.016f, 0.05f},
                        {0.75f, 0.11f, 0.014f, 0.06f},
                        {0.82f, 0, 0.006f, 0.02f}});
            Grip(hilt, -0.16f, 0.22f, 0.022f, 0.035f);
            w.bladeColour = Color::FromBytes(120, 118, 115, 255);
            w.bladeLength = 0.82f;
            break;
        case WeaponStyle::Longsword:
        // Count is not a weapon; it shares the Longsword's case so that every enumerator builds
        // something.
        case WeaponStyle::Count:
            blade.Loft({{0.06f, 0.031f, 0.008f}, {0.95f, 0.026f, 0.008f}, {1.08f, 0, 0.003f}});
            hilt.Box({0.14f, 0.016f, 0.02f}, At({0, 0, 0.05f}));
            Grip(hilt, -0.16f, 0.2f, 0.016f, 0.03f);
            w.hiltColour = Color::FromBytes(200, 160, 60, 255);
            w.bladeLength = 1.08f;
            break;
    }
    w.blade = blade.Take();
    w.hilt = hilt.Take();
    // Only the RuneBlade and DragonFang put anything in here. For the other styles the mesh is
    // empty, and AddTo stores handle 0 for it.
    w.marks = marks.Take();
    return w;
}

// An empty builder is never sent to the queue; its handle is 0. ready() looks at the limb alone,
// so it says nothing about how far the rest of this method has come.
void FigureMeshes::AddTo(DrawQueue& q) {
    auto add = [&](MeshBuilder& b) { return b.mesh().indices.empty() ? ShapeMesh{0} : q.AddMesh(b.mesh()); };
    {
        // Limbs hang from their joint at the origin, one unit long, narrowing a little.
        MeshBuilder b;
        // The first size is the lower end. Starting at y = -1 with height 1 puts the wide end at
        // the joint, so scaling in y lengthens the limb without moving it off the joint.
        b.Tapered({0.8f, 0.8f}, {1, 1}, 1, At({0, -1, 0}));
        limb = add(b);
    }
    {
        MeshBuilder b;  // waist at the origin, chest at y = 1
        b.Tapered({0.72f, 0.8f}, {1, 1}, 1);
        torso = add(b);
    }
    {
        MeshBuilder b;
        b.Box({1, 1, 1});
        box = add(b);
    }
    {
        MeshBuilder b;
        b.Ball({1, 1, 1}, 4, 7);
        ball = add(b);
    }
    {
        MeshBuilder b;  // a plate over the shoulder, open underneath
        b.Ball({1, 0.7f, 1}, 3, 6, At({0, 0, 0}));
        pauldron = add(b);
    }
    {
        MeshBuilder b;  // hangs from the origin down one unit, wider at the hem
        b.Tapered({1.25f, 0.08f}, {1, 0.08f}, 1, At({0, -1, 0}));
        cape = add(b);
    }
    // Head pieces, in units of the head's radius, about the head's middle.
    for (size_t i = 0; i < heads.size(); ++i) {
        MeshBuilder main, accent, dark;
        switch (static_cast<HeadPiece>(i)) {
            case HeadPiece::Bare:
                break;
            case HeadPiece::Cap:
                main.Ball({1.1f, 0.75f, 1.12f}, 3, 8, At({0, 0.32f, 0}));
                break;
            case HeadPiece::Kettle:
                main.Ball({1.1f, 0.8f, 1.12f}, 3, 8, At({0, 0.3f, 0}));
                main.Cylinder(1.55f, 1.45f, 0.1f, 10, At({0, 0.12f, 0}));
                break;
            case HeadPiece::Crested:
                main.Ball({1.12f, 0.85f, 1.15f}, 3, 8, At({0, 0.28f, 0}));
                main.Box({0.35f, 0.45f, 0.12f}, At({0.8f, -0.35f, 0.45f}));
                main.Box({0.35f, 0.45f, 0.12f}, At({-0.8f, -0.35f, 0.45f}));
                // A tall fin from brow to nape: the Veteran's mark from any side.
                accent.Loft(
                    {{-1.2f, 0.5f, 0.15f}, {-0.6f, 0.9f, 0.2f}, {0.3f, 0.95f, 0.2f}, {0.9f, 0.5f, 0.12f}},
                    At({0, 0.95f, 0}, Quat::AngleAxis(-90, Vec3::Forward())));
                break;
            case HeadPiece::GreatHelm:
                // The wall rises from -0.9 by 1.9 to y = 1.0, where the tapering top begins with
                // the same radius of 1.08, so no step shows at the seam.
                main.Cylinder(1.12f, 1.08f, 1.9f, 8, At({0, -0.9f, 0}));
                main.Cylinder(1.08f, 0.6f, 0.35f, 8, At({0, 1.0f, 0}));
                // The eye slit is a dark box laid against the front of the helmet, not a hole in
                // it.
                dark.Box({0.75f, 0.08f, 0.1f}, At({0, 0.15f, 1.08f}));
                accent.Box({0.08f, 0.55f, 0.08f}, At({0, -0.25f, 1.12f}));
                break;
            case HeadPiece::Hood:
                main.Cylinder(1.3f, 0.2f, 2.0f, 6, At({0, -0.65f, -0.12f}));
                main.Tapered({1.2f, 0.25f}, {0.9f, 0.25f}, 0.8f, At({0, -1.3f, -0.95f}));
                dark.Box({0.7f, 0.55f, 0.1f}, At({0, -0.05f, 1.08f}));
                break;
            case HeadPiece::Horned:
                main.Ball({1.1f, 0.72f, 1.12f}, 3, 8, At({0, 0.32f, 0}));
                // A top radius of 0 makes a cone. The opposite turns of 60 degrees lean the horns
                // outwards: the tip ends near x = 0.95 + 1.2 * 0.87 = 2 and y = 0.4 + 1.2 * 0.5 =
                // 1.
                accent.Cylinder(0.28f, 0, 1.2f, 5,
                                At({0.95f, 0.4f, 0}, Quat::AngleAxis(-60, Vec3::Forward())));
                accent.Cylinder(0.28f, 0, 1.2f, 5,
                                At({-0.95f, 0.4f, 0}, Quat::AngleAxis(60, Vec3::Forward())));
                break;
            case HeadPiece::Crowned:
                main.Cylinder(1.12f, 1.05f, 1.6f, 8, At({0, -0.75f, 0}));
                dark.Box({0.7f, 0.08f, 0.1f}, At({0, 0.15f, 1.06f}));
                accent.Cylinder(1.15f, 1.15f, 0.25f, 8, At({0, 0.8f, 0}));
                for (int k = 0; k < 5; ++k) {
                    // Five points 72 degrees apart close the circle. Turning about the up axis
                    // leaves their height at 1.0, inside the band that spans 0.8 to 1.05, so their
                    // bases are hidden.
                    const Quat turn = Quat::AngleAxis(72.0f * static_cast<float>(k), Vec3::Up());
                    accent.Cylinder(0.18f, 0, 0.5f, 4, At(turn * Vec3{0, 1.0f, 1.0f}));
                }
                accent.Ball({0.25f, 0.6f, 0.6f}, 3, 6, At({0, 1.35f, -0.2f}));
                break;
        }
        heads[i] = {add(main), add(accent), add(dark)};
    }
    // One entry for each of the four ShieldStyle values. The face and the rim are kept apart so
    // that they can be drawn in different colours.
    for (size_t i = 0; i < shields.size(); ++i) {
        MeshBuilder face, rim;
        switch (static_cast<ShieldStyle>(i)) {
            case ShieldStyle::Buckler:
                // Turned along z, the disc fills z = 0 to 0.04 in front of the hand, and the boss
                // at 0.05 bulges out of its face.
                face.Cylinder(0.25f, 0.25f, 0.04f, 8, At({}, kAlongZ));
                rim.Ball({0.07f, 0.07f, 0.05f}, 3, 6, At({0, 0, 0.05f}));
                break;
            case ShieldStyle::Round:
                face.Cylinder(0.33f, 0.33f, 0.04f, 10, At({}, kAlongZ));
                rim.Ball({0.08f, 0.08f, 0.05f}, 3, 6, At({0, 0, 0.05f}));
                rim.Box({0.34f, 0.025f, 0.01f}, At({0, 0, 0.045f}));
                break;
            case ShieldStyle::Tower:
                // Shoulder to shin: the Shieldbearer stands behind it.
                face.Box({0.3f, 0.6f, 0.035f}, At({0, -0.1f, 0}));
                // The face is centred at y = -0.1 and reaches 0.6 each way, so its edges are at
                // 0.5 and -0.7, where the two bars sit.
                rim.Box({0.32f, 0.04f, 0.045f}, At({0, 0.5f, 0}));
                rim.Box({0.32f, 0.04f, 0.045f}, At({0, -0.7f, 0}));
                rim.Ball({0.09f, 0.09f, 0.06f}, 3, 6, At({0, -0.1f, 0.04f}));
                break;
            case ShieldStyle::Kite:
                // Widens from 0.04 at y = -0.4 to 0.27 at y = 0.22. The disc added next has its
                // centre at that height and the same 0.27 radius, so it rounds off the top without
                // a corner.
                face.Tapered({0.04f, 0.03f}, {0.27f, 0.03f}, 0.62f, At({0, -0.4f, 0}));
                face.Cylinder(0.27f, 0.27f, 0.06f, 8,
                              At({0, 0.22f, 0}, kAlongZ * Quat::AngleAxis(0, Vec3::Up())));
                rim.Box({0.025f, 0.3f, 0.04f}, At({0, -0.1f, 0.01f}));
                rim.Box({0.2f, 0.025f, 0.04f}, At({0, 0.08f, 0.01f}));
                break;
        }
        shields[i] = {add(face), add(rim)};
    }
    for (size_t i = 0; i < weapons.size(); ++i) {
        // The table has Count entries, so the cast yields real weapons only. Colours and blade
        // length are copied out because `w` is gone after each pass.
        WeaponParts w = BuildWeaponParts(static_cast<WeaponStyle>(i));
        Weapon& out = weapons[i];
        out.blade = w.blade.indices.empty() ? 0 : q.AddMesh(w.blade);
        out.hilt = w.hilt.indices.empty() ? 0 : q.AddMesh(w.hilt);
        out.marks = w.marks.indices.empty() ? 0 : q.AddMesh(w.marks);
        out.bladeColour = w.bladeColour;
        out.hiltColour = w.hiltColour;
        out.markColour = w.markColour;
        out.bladeLength = w.bladeLength;
    }
}

}  // namespace dh
