#pragma once
// A node of the scene tree: name, tag, active flag, children, transform and components. Objects
// are owned by their World; refer to them across frames through ObjectRef.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ids.h"
#include "platform/core/transform.h"

namespace dh {

class World;

class SceneObject {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return world_; }
    ObjectId id() const { return id_; }
    // False from the moment Destroy is called on it or an ancestor.
    bool IsAlive() const { return alive_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active only when it and every ancestor are.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    // Moves this object under `parent` (null: top level), keeping its world position and rotation.
    // Under a destroyed parent it is destroyed with it. Refused, with an error in the log: a parent
    // that is this object or one of its descendants, or one of another world. A destroyed object
    // does not move.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // True when `other` is this object or lies below it.
    bool IsSelfOrAncestorOf(const SceneObject& other) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // A direct child by name, or a descendant by a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    // First descendant (depth first, self excluded) with this name.
    SceneObject* FindDescendant(std::string_view name) const;
    // "<name> (SceneObject)": the object's text form, e.g. as an id in reports.
    std::string ToString() const { return name_ + " (SceneObject)"; }
    // The path of names from the top-level object down to this one, separated by '/'.
    std::string Path() const;

    // On a destroyed object the component is absent from the start and gets no steps.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool keptAcrossLoads() const { return keep_; }
    int sceneSerial() const { return sceneSerial_; }

  private:
    friend class World;
    void AttachComponent(std::unique_ptr<Component> c);
    // Recomputes the effective active flag of this subtree; enabled live components whose object
    // flipped are appended to `flipped`, to hear of it once every flag is up to date.
    void RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& flipped);
    // The same from this object's parent, then tells the flipped components.
    void UpdateActiveInHierarchy();

    World& world_;
    // The transform's watched count and round mark (its last fields), the id and the child list
    // side by side: what the move journal's walk over a moved subtree reads of each object
    // (Transform::List).
    Transform transform_;
    ObjectId id_{};
    std::vector<SceneObject*> children_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool alive_ = true;
    bool keep_ = false;
    int sceneSerial_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    owned->missingSteps_ = Component::MissingStepsOf<T>();
    owned->classSlot_ = Component::ClassSlotOf<T>();
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
    // Nothing derives from a final class, so its components are exactly those of its slot.
    if constexpr (std::is_final_v<T>) {
        const uint32_t slot = Component::ClassSlotOf<std::remove_cv_t<T>>();
        for (const auto& c : components_)
            if (c->classSlot_ == slot && c->IsAlive()) return static_cast<T*>(c.get());
    } else {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (c->IsAlive())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

}  // namespace dh
