#pragma once
// Keeps a crowd's over-head plates readable on any screen: each living enemy's plate is sized to a
// share of the screen's short side (a little larger near the camera, smaller far off, rather than
// shrinking with distance as the world does), plates that would cover a nearer enemy's move up
// over it or beside it a few times (never off the screen) and fade if still crowded, plates over the battle
// screen's controls and counters fade, nearer plates draw over farther ones and the attacking enemy's (with
// its warning sign) over all of them, and that enemy stands on a ring on the ground.
//
// It reads the camera's pose as the game sees it (not the shaken view) and writes only how plates
// are drawn: their place, size, draw order and alpha. Plates are placed nearest first, each only
// against nearer ones, so a frame places again only from the nearest plate whose inputs changed:
// in a battle where most enemies stand their ground most plates are left as they are.

#include <cstdint>
#include <vector>

#include "platform/core/ids.h"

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
    // Everything one plate's place, size, draw order and fade follow from, besides the nearer
    // plates, the battle screen's controls and the screen: a plate whose key and every nearer
    // plate's are as in the last frame would be given what it was given then, so it is left as it
    // is. The pose of the plate's parent is in it because the plate's world place is stored
    // relative to it. Compared bit for bit: all fields are 4 bytes wide, so it has no padding.
    struct Key {
        ComponentId plate;
        Vec3 anchor;
        float depth, screenX, screenY, metresPerPixel, pixelsPerUnit;
        float top;  // of the part that must stay clear, in canvas units
        Quat holderRotation;
        Vec3 holderScale;
        uint32_t attacker;
    };
    struct Entry {
        Enemy* enemy;
        OverheadPlate* plate;
        Key key;
    };
    using Look = decltype(BattleFeel::overhead);

    void GatherHud(Vec2 screen);
    // Index of the first plate in order_ that must be placed again (all of them when the screen,
    // the controls or the look changed).
    size_t FirstChanged(Vec2 screen) const;
    void Place(const Entry& e, size_t rank, Vec2 screen);
    // The first plate placed so far that `rect` overlaps, if any.
    const Placed* FirstCovered(const Rect& rect) const;
    void ShowAttackRing(const Enemy* attacker);
    // Forgets what was placed, so the next frame places every plate.
    void Forget();

    std::vector<Entry> entries_;  // by the roster's order
    // An entry's number with its depth beside it, so the sort reads neither the entries nor
    // anything but the depths.
    struct Ranked {
        float depth;
        uint32_t entry;
    };
    std::vector<Ranked> order_;               // entries_ by distance, nearest first
    std::vector<Ref<OverheadPlate>> plates_;  // by the roster's order, as last found
    std::vector<Placed> placed_;
    // The edges of placed_'s rectangles, each kind in its own array: the overlap test of one
    // rectangle against a run of placed ones is then the same few comparisons side by side, which
    // the compiler does several at once. The arrays run on to whole blocks of kBlock with edges
    // that overlap nothing.
    struct Edges {
        static constexpr size_t kBlock = 8;
        std::vector<float> x0, x1, y0, y1;
        size_t count = 0;
        size_t size() const { return count; }
        void reserve(size_t n);
        void resize(size_t n);
        void Add(const Rect& r);
    };
    Edges edges_;
    std::vector<Rect> hud_;
    // What the plates in placed_ were placed from.
    std::vector<Key> keys_;
    std::vector<Rect> keptHud_;
    Vec2 keptScreen_{0, 0};
    Vec3 keptRight_, keptUp_;
    Look keptLook_{};
    Vec3 right_, up_;  // the camera's axes in this frame
};

}  // namespace dh
