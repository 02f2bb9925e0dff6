#pragma once
// Handles to scene objects and components. They never dangle: once the target is destroyed (from
// the destroy call on, not only at the end of the frame) or its world has gone, Get() returns null.
// A handle resolves against its own world, whichever world is current.

#include "platform/core/internal/registry.h"

namespace dh {

class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(ObjectId id) : id_(id) {}
    ObjectRef(const SceneObject* object);  // null gives an empty handle

    SceneObject* Get() const { return Resolve(id_); }
    SceneObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId id() const { return id_; }
    friend bool operator==(ObjectRef a, ObjectRef b) { return a.id_ == b.id_; }

  private:
    ObjectId id_{};
};

// Untyped component handle.
class ComponentRef {
  public:
    ComponentRef() = default;
    explicit ComponentRef(ComponentId id) : id_(id) {}
    ComponentRef(const Component* component);

    Component* Get() const { return Resolve(id_); }
    explicit operator bool() const { return Get() != nullptr; }
    ComponentId id() const { return id_; }
    friend bool operator==(ComponentRef a, ComponentRef b) { return a.id_ == b.id_; }

  private:
    ComponentId id_{};
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(const T* component) : ref_(component) {}

    // The component while it lives, else null. The stored type is exact, so the cast is safe.
    T* Get() const { return static_cast<T*>(ref_.Get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }
    ComponentId id() const { return ref_.id(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.ref_ == b.ref_; }

  private:
    ComponentRef ref_;
};

}  // namespace dh
