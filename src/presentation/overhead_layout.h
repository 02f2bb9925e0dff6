#pragma once
// Keeps a crowd's over-head plates readable on any screen: each living enemy's plate is sized to a
// share of the screen's short side (a little larger near the camera, smaller far off, rather than
// shrinking with distance as the world does), plates that would cover a nearer enemy's move up
// over it or beside it a few times (never off the screen) and fade if still crowded, plates over the battle
// screen's controls and counters fade, nearer plates draw over farther ones and the attacking enemy's (with
// its warning sign) over all of them, and that enemy stands on a ring on the ground.
//
// It reads the camera's pose as the game sees it (not the shaken view) and writes only how plates
// are drawn: their place, size, draw order and alpha.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/ui/rect.h"
#include "presentation/battle_feel.h"

namespace dh {

class Enemy;
class OverheadPlate;

class OverheadLayout : public Component {
  public:
    BattleFeel feel;  // set by the builder

    void Awake() override;
    void LateUpdate() override;
    // The ring it set stays in the effect layer, which outlives the scene, unless taken away.
    void OnDestroy() override;

    // Screen rectangles (pixels, y up) of the plates as last placed, nearest enemy first.
    struct Placed {
        const OverheadPlate* plate;
        Rect rect;
        bool faded;
    };
    const std::vector<Placed>& placed() const { return placed_; }

  private:
    struct Entry {
        Enemy* enemy;
        OverheadPlate* plate;
        Vec3 anchor;
        float depth, screenX, screenY, metresPerPixel, pixelsPerUnit;
    };
    void GatherHud(Vec2 screen);
    // The first plate placed so far that `rect` overlaps, if any.
    const Placed* FirstCovered(const Rect& rect) const;
    void ShowAttackRing(const Enemy* attacker);

    std::vector<Entry> entries_;
    std::vector<Ref<OverheadPlate>> plates_;  // by the roster's order, as last found
    std::vector<Placed> placed_;
    std::vector<Rect> hud_;
};

}  // namespace dh
