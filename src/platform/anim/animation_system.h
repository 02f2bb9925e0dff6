#pragma once
// Advances every animator of a world once per frame, in the Animate hook (after routines and
// delayed calls, before late steps), with the frame's game time. Animators run in the order they
// were created; disabled ones and those on inactive objects stand still.
//
// Root motion of an animator with applyRootMotion on moves its object's transform. A movement
// controller can take over the move (so it collides) through SetRootMotionMover.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/ref.h"
#include "platform/core/world_system.h"
#include "platform/math/vec.h"

namespace dh {

class SceneObject;
class World;

class AnimationSystem final : public WorldSystem {
  public:
    // Moves `object` by `worldDelta` (world space) for root motion.
    using RootMotionMover = std::function<void(SceneObject& object, Vec3 worldDelta)>;

    // The world's animation system, added on first use.
    static AnimationSystem& Of(World& world);

    // Animators add themselves at creation.
    void Add(Animator& animator);
    // Replaces the default move (a plain transform translation); empty restores it.
    void SetRootMotionMover(RootMotionMover mover) { mover_ = std::move(mover); }
    std::size_t animatorCount() const { return animators_.size(); }

    void Animate(World& world) override;

  private:
    std::vector<Ref<Animator>> animators_;
    RootMotionMover mover_;
};

}  // namespace dh
