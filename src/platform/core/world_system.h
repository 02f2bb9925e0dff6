#pragma once
// An engine service that takes part in the frame (physics, navigation, animation, interface,
// camera rig, rendering). Hooks run in this order within World::Step; see docs/architecture.md.
// A system overrides the hooks it needs and must not call the base versions: those only tell the
// world that the system has no such hook, so the world stops calling it (most systems use one or
// two of the eight).

#include <cstdint>

namespace dh {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // 1. before starts and fixed steps
    virtual void Input(World&) { missingHooks_ |= kNoInput; }
    // 3. after components' fixed step (contacts)
    virtual void FixedStep(World&) { missingHooks_ |= kNoFixedStep; }
    // 4b. after fixed steps and late starts (presses, clicks)
    virtual void InterfaceEvents(World&) { missingHooks_ |= kNoInterfaceEvents; }
    // 5b. after frame steps (agents, tweens)
    virtual void AfterUpdate(World&) { missingHooks_ |= kNoAfterUpdate; }
    // 7. after routines and delayed calls
    virtual void Animate(World&) { missingHooks_ |= kNoAnimate; }
    // 8b. after after-frame steps (camera rig)
    virtual void AfterLateUpdate(World&) { missingHooks_ |= kNoAfterLateUpdate; }
    // 8c. drawing, when there is a screen
    virtual void Render(World&) { missingHooks_ |= kNoRender; }
    // 9. after destructions and scene changes
    virtual void EndFrame(World&) { missingHooks_ |= kNoEndFrame; }

private:
    friend class World;
    static constexpr uint8_t kNoInput = 1, kNoFixedStep = 2, kNoInterfaceEvents = 4, kNoAfterUpdate = 8,
                             kNoAnimate = 16, kNoAfterLateUpdate = 32, kNoRender = 64, kNoEndFrame = 128;
    uint8_t missingHooks_ = 0;  // hooks found to be the empty base ones
};

}  // namespace dh
