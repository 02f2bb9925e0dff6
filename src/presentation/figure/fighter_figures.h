#pragma once
// Draws the battle's fighters as articulated figures in place of their stand-in shapes: every
// object with an Animator and an Enemy or Player component gets a figure posed from its current
// animation state, its kind's or skin's look, the weapon in its hand and a soft shadow, plus the
// felt side of blows (FigureFeel). The shop's display characters (PlayerMesh) stand as their
// skin's figure holding the weapon shown. A host hands it to the renderer as its scene extras.
//
// It only reads the world: the state the game runs decides the pose, and what happens to a
// figure (a held pose, a flash, a knock-back) lives here, on real time, never in the world. The
// fighter list is rebuilt when the world's object count or scene changes; a steady frame
// allocates nothing.

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/scene_extras.h"
#include "presentation/figure/figure_draw.h"
#include "presentation/figure/figure_feel.h"

namespace dh {

class Animator;

class FighterFigures final : public SceneExtras {
  public:
    bool DrawsInstead(const MeshRenderer& renderer) override;
    void AddShapes(World& world, DrawQueue& queue) override;
    // The player's figure, which the camera follows.
    bool ViewFocus(World& world, Vec3& feet, float& height) override;

    // The feel in use (the asset's, or every effect off under reduced motion).
    const FigureFeel& feel() const { return reduced_ ? off_ : feel_; }

  private:
    static constexpr int kTrailSamples = 12;
    struct Fighter {
        Ref<Animator> animator;  // none for a shop display character
        ObjectRef root;
        bool player = false;
        bool display = false;  // a shop display character
        ObjectRef weapons;     // the player's weapon holder: its active child is the weapon shown
        FigureLook look;
        float phase = 0;  // breathing out of step with the others
        std::string_view state;
        FigurePose drawn, held;
        bool drawnOnce = false;
        float holdUntil = -1, blendUntil = -1, flashUntil = -1, shieldFlashUntil = -1, knockAt = -1;
        Vec3 knockDirection;
        std::array<Vec3, kTrailSamples> trailBase{}, trailTip{};
        std::array<float, kTrailSamples> trailTime{};
        int trailCount = 0;
    };

    void Refresh(World& world);
    void ReadFeel(World& world);
    // Starts the felt side of a blow on `struck` (entering `action`), and holds its attacker.
    void Struck(Fighter& struck, FigureAction action, Vec3 position, float now);
    void Draw(Fighter& f, DrawQueue& queue, float now);

    std::vector<Fighter> fighters_, previous_;
    size_t seenObjects_ = 0;
    int seenScene_ = -2;
    FigureMeshes meshes_;
    DrawQueue* meshesQueue_ = nullptr;
    FigureFeel feel_, off_ = FigureFeel::Off();
    bool feelRead_ = false, reduced_ = false;
    float nextPrefsRead_ = 0;
    std::array<Vec3, kTrailSamples> ribbonA_{}, ribbonB_{};
};

}  // namespace dh
