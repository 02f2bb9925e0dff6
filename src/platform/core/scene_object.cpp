#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace dh {

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::AttachComponent(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.OnComponentAttached(ref);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool wasActive = activeInHierarchy_;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (!wasActive && activeInHierarchy_ && alive_) world_.AwakeSubtree(*this);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (SceneObject* c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        keep_ = parent_->keep_;
        sceneSerial_ = parent_->sceneSerial_;
    }
    if (keepWorldPose) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    bool wasActive = activeInHierarchy_;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    if (!wasActive && activeInHierarchy_ && alive_) world_.AwakeSubtree(*this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
    for (SceneObject* c : children_) {
        if (!c->alive_ || c->name_ != head) continue;
        if (rest.empty()) return c;
        if (SceneObject* found = c->Find(rest)) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* c : children_) {
        if (!c->alive_) continue;
        if (c->name_ == name) return c;
        if (SceneObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace dh
