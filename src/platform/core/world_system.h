#pragma once
// An engine service that takes part in the frame (physics, navigation, animation, interface,
// camera rig, rendering). Hooks run in this order within World::Step; see docs/architecture.md.

namespace dh {

class World;

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Input(World&) {}           // 1. before starts and fixed steps
    virtual void FixedStep(World&) {}       // 3. after components' fixed step (contacts)
    virtual void InterfaceEvents(World&) {} // 4b. after fixed steps and late starts (presses, clicks)
    virtual void AfterUpdate(World&) {}     // 5b. after frame steps (agents, tweens)
    virtual void Animate(World&) {}         // 7. after routines and delayed calls
    virtual void AfterLateUpdate(World&) {} // 8b. after after-frame steps (camera rig)
    virtual void Render(World&) {}          // 8c. drawing, when there is a screen
    virtual void EndFrame(World&) {}        // 9. after destructions and scene changes
};

}  // namespace dh
