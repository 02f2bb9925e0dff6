// The world's frame (World::Step): the components' steps and the systems' hooks in their order.

#include "platform/core/world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/log/log.h"

namespace dh {

void World::RebuildStepLists() {
    stepListsStale_ = false;
    fixedSteps_.clear();
    updateSteps_.clear();
    lateSteps_.clear();
    for (Component* c : components_) {
        if (!c->alive_ || !c->started_) continue;
        if (!(c->missingSteps_ & Component::kNoFixedUpdate)) fixedSteps_.push_back(c);
        if (!(c->missingSteps_ & Component::kNoUpdate)) updateSteps_.push_back(c);
        if (!(c->missingSteps_ & Component::kNoLateUpdate)) lateSteps_.push_back(c);
    }
}

// Membership changes only between steps (starts run outside them; components created during a step
// are not stepped before they start; destroyed ones stay in memory to the end of the frame), so
// the list stays valid through the loop.
template <class Fn>
void World::RunStep(const std::vector<Component*>& list, uint8_t missingBit, Fn&& fn) {
    if (stepListsStale_) RebuildStepLists();
    // Components are separate allocations: the ones a few places ahead are asked for early, so a
    // crowd's step does not wait on memory for each flag it tests.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
        Component* c = list[i];
        if (!(c->missingSteps_ & missingBit) && c->alive_ && c->enabled_ && c->object_->activeInHierarchy_) {
            fn(*c);
        }
    }
}

void World::ListHooksOf(WorldSystem& system) {
    for (size_t bit = 0; bit < systemsByHook_.size(); ++bit)
        if (!(system.missingHooks_ & (1u << bit))) systemsByHook_[bit].push_back(&system);
}

void World::RunSystems(void (WorldSystem::*hook)(World&), uint8_t missingBit) {
    const std::vector<WorldSystem*>& list = systemsByHook_[static_cast<size_t>(std::countr_zero(missingBit))];
    // Index loop: a hook may add a system (first use of a service), which then joins in order.
    for (size_t i = 0; i < list.size(); ++i) (list[i]->*hook)(*this);
}

void World::Step(float realDeltaTime) {
    MakeCurrent();
    // A NaN or infinite frame time would poison the clock for good: the frame passes no time.
    if (!std::isfinite(realDeltaTime)) {
        LogOnce(saidBadFrameTime_, "frame time must be a finite number; the frame counted as 0 s");
        realDeltaTime = 0;
    }
    if (realDeltaTime < 0) realDeltaTime = 0;
    float capped = std::min(realDeltaTime, Time::kMaximumDeltaTime);
    time_.unscaledDeltaTime_ = realDeltaTime;
    time_.deltaTime_ = capped * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    time_.unscaledTime_ += realDeltaTime;
    ++time_.frameCount_;
    routines_.SetClock(time_.time_, time_.frameCount_);

    RunSystems(&WorldSystem::Input, WorldSystem::kNoInput);
    RunPendingStarts();
    RethrowDeferredError();

    time_.fixedAccumulator_ += time_.deltaTime_;
    // A small tolerance so that whole multiples of the step do not lose one to rounding.
    while (time_.fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        time_.fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.inFixedStep_ = true;
        RunStep(fixedSteps_, Component::kNoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        RunSystems(&WorldSystem::FixedStep, WorldSystem::kNoFixedStep);
        routines_.ResumeFixed();
        time_.inFixedStep_ = false;
    }
    RunPendingStarts();
    RethrowDeferredError();
    // Presses, drags, releases and clicks after the fixed steps, so that what a click sets (a
    // pause, a time scale for the next scene) is not undone by this frame's fixed steps.
    RunSystems(&WorldSystem::InterfaceEvents, WorldSystem::kNoInterfaceEvents);

    RunStep(updateSteps_, Component::kNoUpdate, [](Component& c) { c.Update(); });
    RunSystems(&WorldSystem::AfterUpdate, WorldSystem::kNoAfterUpdate);
    routines_.ResumeFrame();
    RunSystems(&WorldSystem::Animate, WorldSystem::kNoAnimate);
    RunStep(lateSteps_, Component::kNoLateUpdate, [](Component& c) { c.LateUpdate(); });
    RunSystems(&WorldSystem::AfterLateUpdate, WorldSystem::kNoAfterLateUpdate);
    RunSystems(&WorldSystem::Render, WorldSystem::kNoRender);

    FlushDestroyed();
    ApplySceneChange();
    AdvanceBackgroundLoads();
    RunSystems(&WorldSystem::EndFrame, WorldSystem::kNoEndFrame);
    RethrowDeferredError();
}

void World::RethrowDeferredError() {
    if (deferredError_) std::rethrow_exception(std::exchange(deferredError_, nullptr));
}

void World::NotifyApplicationPause(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->alive_ && c->awoken_) c->OnApplicationPause(paused);
    }
}

}  // namespace dh
