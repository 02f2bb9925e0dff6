#include "platform/anim/animation_system.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

AnimationSystem& AnimationSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AnimationSystem>()) return *system;
    return world.AddSystem<AnimationSystem>();
}

void AnimationSystem::Add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimationSystem::Animate(World& world) {
    const float dt = world.time().deltaTime();
    // Animators created by events during this pass start moving next frame. Gone ones are dropped
    // on the way (each handle is resolved once), so the kept ones close up in order.
    const std::size_t count = animators_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (!animator) continue;
        animators_[kept++] = animators_[i];
        if (!animator->isActiveAndEnabled()) continue;
        const Vec3 local = animator->Step(dt);
        if (!animator->IsAlive()) continue;
        // Most states have no root motion: no movement to turn into world space.
        const Vec3 delta = local == Vec3{} ? Vec3{} : animator->transform().rotation() * local;
        animator->deltaPosition_ = delta;
        if (!animator->applyRootMotion() || delta == Vec3{}) continue;
        if (mover_)
            mover_(animator->gameObject(), delta);
        else
            animator->transform().Translate(delta);
    }
    // Those added during the pass follow the kept ones.
    animators_.erase(animators_.begin() + static_cast<std::ptrdiff_t>(kept),
                     animators_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace dh
