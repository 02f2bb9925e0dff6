/*
 * Keeps the tweens in one vector and moves them on in AfterUpdate. The public calls record the
 * transform's start value, and Add stamps an id and the current frame. Handles carry that id
 * rather than an address, since the vector moves its elements as it grows and shrinks. Kill and
 * completion just mark a tween done; marked entries are erased at the end of AfterUpdate, so
 * indices hold while its loop runs.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/tween/internal/tween_curves.h"

namespace dh {

TweenSystem::TweenSystem() {
    tweens_.reserve(16);
}

TweenSystem& TweenSystem::Of(World& world) {
    if (TweenSystem* system = world.GetSystem<TweenSystem>()) return *system;
    return world.AddSystem<TweenSystem>();
}

TweenHandle TweenSystem::PunchScale(Transform& target, Vec3 punch, float duration, int vibrato,
                                    float elasticity) {
    Tween t;
    t.kind = Kind::PunchScale;
    t.from = target.localScale();
    t.to = punch;
    t.duration = duration;
    t.vibrato = vibrato;
    t.elasticity = Clamp01(elasticity);
    return Add(std::move(t), target);
}

TweenHandle TweenSystem::ScaleTo(Transform& target, Vec3 scale, float duration) {
    Tween t;
    t.kind = Kind::ScaleTo;
    t.from = target.localScale();
    t.to = scale;
    t.duration = duration;
    return Add(std::move(t), target);
}

TweenHandle TweenSystem::MoveXTo(Transform& target, float x, float duration) {
    Tween t;
    t.kind = Kind::MoveX;
    t.from = target.position();
    // Apply reads x alone from this; the zeros are filler.
    t.to = {x, 0, 0};
    t.duration = duration;
    return Add(std::move(t), target);
}

TweenHandle TweenSystem::Add(Tween tween, Transform& target) {
    SceneObject& object = target.owner();
    tween.id = nextId_++;
    tween.target = ObjectRef(&object);
    // AfterUpdate skips tweens stamped with its own frame, so the first step is a later frame's
    // whole delta time.
    tween.madeInFrame = object.world().time().frameCount();
    if (!(tween.duration > 0)) tween.duration = 0;  // also NaN: ends at the first update
    tweens_.push_back(std::move(tween));
    return TweenHandle(this, tweens_.back().id);
}

TweenSystem::Tween* TweenSystem::Find(TweenHandle handle) {
    // The const overload does the search; casting back is legal because the tweens are not const
    // here.
    return const_cast<Tween*>(static_cast<const TweenSystem*>(this)->Find(handle));
}

const TweenSystem::Tween* TweenSystem::Find(TweenHandle handle) const {
    // Each system counts ids from 1, so the same id in another system names a different tween.
    if (handle.system_ != this) return nullptr;
    auto it =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == handle.id_; });
    // A done tween can stay in the vector until AfterUpdate erases it. It counts as gone here, so
    // a second Kill has no effect.
    return it != tweens_.end() && !it->done ? &*it : nullptr;
}

void TweenSystem::Kill(TweenHandle handle) {
    if (Tween* t = Find(handle)) t->done = true;
}

bool TweenSystem::IsActive(TweenHandle handle) const {
    const Tween* t = Find(handle);
    // The object can go before the next AfterUpdate marks its tween done, so the reference is
    // tested as well.
    return t && t->target;
}

void TweenSystem::SetOnComplete(TweenHandle handle, std::function<void()> onComplete) {
    if (Tween* t = Find(handle)) t->onComplete = std::move(onComplete);
}

std::size_t TweenSystem::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done; }));
}

void TweenSystem::Apply(const Tween& tween, Transform& transform, bool finished) {
    // A zero duration does not reach the division, because an elapsed time of 0 already makes the
    // tween finished.
    float u = finished ? 1.0f : tween.elapsed / tween.duration;
    switch (tween.kind) {
        case Kind::PunchScale: {
            // The offset is exactly zero at the end, so the scale lands back on its start.
            Vec3 offset = finished ? Vec3::Zero() : PunchOffset(tween.to, u, tween.vibrato, tween.elasticity);
            transform.SetLocalScale(tween.from + offset);
            break;
        }
        case Kind::ScaleTo:
            transform.SetLocalScale(finished ? tween.to : Lerp(tween.from, tween.to, EaseOutQuad(u)));
            break;
        case Kind::MoveX: {
            // Read afresh at every step, so y and z keep whatever others wrote since the last one.
            Vec3 p = transform.position();
            p.x = finished ? tween.to.x : Lerp(tween.from.x, tween.to.x, EaseOutQuad(u));
            transform.SetPosition(p);
            break;
        }
    }
}

void TweenSystem::AfterUpdate(World& world) {
    const float dt = world.time().deltaTime();
    const auto frame = world.time().frameCount();
    // Completion calls may make or kill tweens: index loop, and tweens made here wait a frame.
    const size_t count = tweens_.size();
    // With count 3, a tween added by a completion call lands at index 3, is not visited and
    // survives the erase below.
    for (size_t i = 0; i < count; ++i) {
        Tween& t = tweens_[i];
        if (t.done || t.madeInFrame == frame) continue;
        SceneObject* object = t.target.Get();
        if (!object) {
            // Ends without running onComplete, as there is no transform left to bring to the end
            // value.
            t.done = true;
            continue;
        }
        t.elapsed += dt;
        const bool finished = t.elapsed >= t.duration;
        Apply(t, object->transform(), finished);
        if (!finished) continue;
        // Set before the call, so inside it the tween's own handle is already inactive and killing
        // it does nothing.
        t.done = true;
        // Taken out first: the call may add tweens and move this one in memory.
        std::function<void()> onComplete = std::move(t.onComplete);
        // The reference t may dangle once this returns; do not use it afterwards.
        if (onComplete) onComplete();
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.done; });
}

TweenHandle PunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    return TweenSystem::Of(target.owner().world()).PunchScale(target, punch, duration, vibrato, elasticity);
}

TweenHandle ScaleTo(Transform& target, Vec3 scale, float duration) {
    return TweenSystem::Of(target.owner().world()).ScaleTo(target, scale, duration);
}

TweenHandle MoveXTo(Transform& target, float x, float duration) {
    return TweenSystem::Of(target.owner().world()).MoveXTo(target, x, duration);
}

}  // namespace dh
