#pragma once
// Base of every behaviour attached to a scene object. The world calls the steps; a component
// overrides the ones it needs. Steps of a component that is absent (destroyed) never run.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/ids.h"
#include "platform/core/internal/type_slot.h"
#include "platform/core/operations.h"
#include "platform/core/routine.h"

namespace dh {

class SceneObject;
class Transform;
class World;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Creation: once, when the object first exists active in the world (even if disabled).
    virtual void Awake() {}
    // Once, before the first frame step, when enabled on an active object.
    virtual void Start() {}
    // The frame steps below. The world visits a component only for the steps its class (or a base
    // class below Component) overrides, as worked out from the type when it is added.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Another volume began touching one of this object's volumes.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    // The app went to the background (true) or came back to the foreground (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // At the end of the frame in which the component or its object was destroyed.
    virtual void OnDestroy() {}
    // Names this class answers to in delayed calls and data; see OperationTable.
    virtual const OperationTable* Operations() const { return nullptr; }
    // Right after isActiveAndEnabled() may have changed: the enabled flag, or the object or an
    // ancestor going active or inactive (also by a new parent). Read the state for the new value.
    // For engine services that must react at once (a volume switched off leaves its contacts).
    virtual void OnActiveAndEnabledChanged() {}
    // The moment Destroy takes the component or its object away, long before OnDestroy at the end
    // of the frame: for services that must stop using it at once. Not called at world teardown.
    virtual void OnMarkedDestroyed() {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;
    // False from the moment it (or its object) is destroyed.
    bool IsAlive() const { return alive_; }
    bool started() const { return started_; }

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const { return *world_; }
    ComponentId id() const { return id_; }

    // Starts a routine owned by this component's object. It runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    // Calls the named operation after `delay` seconds of game time. It runs even if this component
    // is disabled by then, but not once its object is destroyed. Unknown names throw
    // std::logic_error (a programming error).
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

  private:
    friend class World;
    friend class SceneObject;
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
    // A step T does not override still names Component's own function.
    template <class T>
    static constexpr uint8_t MissingStepsOf() {
        using Step = void (Component::*)();
        return (std::is_same_v<decltype(&T::Update), Step> ? kNoUpdate : 0) |
               (std::is_same_v<decltype(&T::LateUpdate), Step> ? kNoLateUpdate : 0) |
               (std::is_same_v<decltype(&T::FixedUpdate), Step> ? kNoFixedUpdate : 0);
    }
    // The number of the component's own class: a search for a final class compares it instead of
    // casting every component it passes.
    template <class T>
    static uint32_t ClassSlotOf() {
        return TypeSlots<Component>::Of<T>();
    }
    World* world_ = nullptr;
    SceneObject* object_ = nullptr;
    ComponentId id_{};
    uint32_t classSlot_ = ~0u;
    bool enabled_ = true;
    bool alive_ = true;
    bool awoken_ = false;
    bool started_ = false;
    uint8_t missingSteps_ = 0;  // frame steps the class leaves to Component
};

}  // namespace dh
