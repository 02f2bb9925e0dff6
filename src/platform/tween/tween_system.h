#pragma once
// Tweens of a transform's scale and position in game time (scaled by the time scale, so a scale of
// 0 holds them). They advance after the frame steps, in the order they were made, so when two
// tweens drive the same value the later one wins. A tween starts from the value at the moment it
// is made and first moves in the next frame; it ends exactly on its end value. A tween whose object
// is destroyed stops silently.
//
// ScaleTo and MoveXTo ease out (quadratic): quick at first, gentle arrival.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/math/vec.h"
#include "platform/tween/tween_handle.h"

namespace dh {

class Transform;
class World;

class TweenSystem final : public WorldSystem {
  public:
    TweenSystem();

    // The world's tween system, added on first use.
    static TweenSystem& Of(World& world);

    // Shakes the local scale around its current value by up to `punch`, `vibrato` times, and
    // returns to it exactly. `elasticity` (0..1) is how far each swing goes back past the start.
    TweenHandle PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity);
    // Local scale to `scale`.
    TweenHandle ScaleTo(Transform& target, Vec3 scale, float duration);
    // World x position to `x`; y and z stay free for others to move.
    TweenHandle MoveXTo(Transform& target, float x, float duration);

    void Kill(TweenHandle handle);
    bool IsActive(TweenHandle handle) const;
    void SetOnComplete(TweenHandle handle, std::function<void()> onComplete);
    // Tweens still running (including ones whose object has just gone, until the next update).
    std::size_t activeCount() const;

    void AfterUpdate(World& world) override;

  private:
    enum class Kind { PunchScale, ScaleTo, MoveX };
    struct Tween {
        std::uint64_t id = 0;
        Kind kind = Kind::ScaleTo;
        ObjectRef target;
        Vec3 from;
        Vec3 to;  // the end value, or the punch
        float duration = 0;
        float elapsed = 0;
        int vibrato = 0;
        float elasticity = 0;
        std::int64_t madeInFrame = 0;
        bool done = false;
        std::function<void()> onComplete;
    };

    TweenHandle Add(Tween tween, Transform& target);
    Tween* Find(TweenHandle handle);
    const Tween* Find(TweenHandle handle) const;
    static void Apply(const Tween& tween, Transform& transform, bool finished);

    std::vector<Tween> tweens_;
    std::uint64_t nextId_ = 1;
};

// Shorthands that find the tween system of the target's world.
TweenHandle PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity);
TweenHandle ScaleTo(Transform& target, Vec3 scale, float duration);
TweenHandle MoveXTo(Transform& target, float x, float duration);

}  // namespace dh
