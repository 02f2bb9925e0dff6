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
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    const float dt = world.time().deltaTime();
    // Animators created by events during this pass start moving next frame.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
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
}

}  // namespace dh
