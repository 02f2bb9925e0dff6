#pragma once
// An engine service that takes part in the frame (physics, navigation, animation, interface,
// camera rig, rendering). Hooks run in this order within World::Step; see docs/architecture.md.
// A system overrides the hooks it needs (most use one or two of the eight); the world calls only
// those, as worked out from the system's type when it is added.

#include <cstdint>
#include <type_traits>

namespace dh {

class World;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // 1. before starts and fixed steps
    virtual void Input(World&) {}
    // 3. after components' fixed step (contacts)
    virtual void FixedStep(World&) {}
    // 4b. after fixed steps and late starts (presses, clicks)
    virtual void InterfaceEvents(World&) {}
    // 5b. after frame steps (agents, tweens)
    virtual void AfterUpdate(World&) {}
    // 7. after routines and delayed calls
    virtual void Animate(World&) {}
    // 8b. after after-frame steps (camera rig)
    virtual void AfterLateUpdate(World&) {}
    // 8c. drawing, when there is a screen
    virtual void Render(World&) {}
    // 9. after destructions and scene changes
    virtual void EndFrame(World&) {}

  private:
    friend class World;
    static constexpr uint8_t kNoInput = 1, kNoFixedStep = 2, kNoInterfaceEvents = 4, kNoAfterUpdate = 8,
                             kNoAnimate = 16, kNoAfterLateUpdate = 32, kNoRender = 64, kNoEndFrame = 128;
    // A hook S does not override still names WorldSystem's own function.
    template <class S>
    static constexpr uint8_t MissingHooksOf() {
        using Hook = void (WorldSystem::*)(World&);
        return (std::is_same_v<decltype(&S::Input), Hook> ? kNoInput : 0) |
               (std::is_same_v<decltype(&S::FixedStep), Hook> ? kNoFixedStep : 0) |
               (std::is_same_v<decltype(&S::InterfaceEvents), Hook> ? kNoInterfaceEvents : 0) |
               (std::is_same_v<decltype(&S::AfterUpdate), Hook> ? kNoAfterUpdate : 0) |
               (std::is_same_v<decltype(&S::Animate), Hook> ? kNoAnimate : 0) |
               (std::is_same_v<decltype(&S::AfterLateUpdate), Hook> ? kNoAfterLateUpdate : 0) |
               (std::is_same_v<decltype(&S::Render), Hook> ? kNoRender : 0) |
               (std::is_same_v<decltype(&S::EndFrame), Hook> ? kNoEndFrame : 0);
    }
    uint8_t missingHooks_ = 0;  // hooks the class leaves to WorldSystem
};

}  // namespace dh
