#pragma once
// Puts a figure together: the pose turns the joints, the look chooses the pieces and colours,
// and every part goes to the draw queue as one shape. Usable anywhere a DrawQueue is, so a shop
// can show a fighter or a weapon the way the battle does.

#include "platform/render/scene_extras.h"
#include "presentation/figure/figure_look.h"
#include "presentation/figure/figure_meshes.h"
#include "presentation/figure/figure_pose.h"

namespace dh {

// Drawn-only touches on top of the look: a white flash over the body, a bright one on the shield.
struct FigureTint {
    float flash = 0;        // 0..1
    float shieldFlash = 0;  // 0..1
};

// Where the blade is this frame (world space), for its trail.
struct FigureAnchors {
    Vec3 bladeBase, bladeTip;
};

// `position` is the figure's feet, `facing` its heading.
void DrawFigure(DrawQueue& queue, const FigureMeshes& meshes, const FigureLook& look, const FigurePose& pose,
                Vec3 position, Quat facing, const FigureTint& tint = {}, FigureAnchors* anchors = nullptr);

// A weapon on its own (a shop's preview): the grip at `position`, the blade along `rotation`'s +z.
void DrawWeapon(DrawQueue& queue, const FigureMeshes& meshes, WeaponStyle style, Vec3 position, Quat rotation,
                float scale = 1);

}  // namespace dh
