#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/log/log.h"

namespace dh {

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), transform_(*this, world.moveJournal_), name_(std::move(name)) {}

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
    UpdateActiveInHierarchy();
    if (!wasActive && activeInHierarchy_ && alive_) world_.AwakeSubtree(*this);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive, std::vector<Component*>& flipped) {
    const bool was = activeInHierarchy_;
    activeInHierarchy_ = parentActive && activeSelf_;
    if (was != activeInHierarchy_)
        for (const auto& c : components_)
            if (c->alive_ && c->enabled_) flipped.push_back(c.get());
    for (SceneObject* c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_, flipped);
}

void SceneObject::UpdateActiveInHierarchy() {
    // The world's list is used as a stack: a component told of the change may switch other
    // objects, whose flipped components go above these and are gone again when it returns.
    std::vector<Component*>& flipped = world_.activeFlips_;
    const size_t from = flipped.size();
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true, flipped);
    for (size_t i = from; i < flipped.size(); ++i) {
        Component* c = flipped[i];
        if (!c->started_) world_.startsMayBeDue_ = true;  // a waiting start may now run
        if (c->alive_) c->OnActiveAndEnabledChanged();
    }
    flipped.resize(from);
}

bool SceneObject::IsSelfOrAncestorOf(const SceneObject& other) const {
    for (const SceneObject* o = &other; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || !alive_) return;  // a destroyed object stays put until it is freed
    if (parent && IsSelfOrAncestorOf(*parent)) {
        world_.log().Error("SetParent: \"" + Path() + "\" cannot go under itself or its own child \"" +
                           parent->Path() + "\"; it stays where it was");
        return;
    }
    if (parent && &parent->world_ != &world_) {
        world_.log().Error("SetParent: \"" + Path() + "\" cannot go under \"" + parent->Path() +
                           "\" of another world; it stays where it was");
        return;
    }
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    // The watched objects of this subtree now count under the new ancestors.
    const uint32_t watched = transform_.watchedBelow_;
    if (parent_) {
        std::erase(parent_->children_, this);
        Transform::CountWatched(parent_, 0u - watched);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        Transform::CountWatched(parent_, watched);
        keep_ = parent_->keep_;
        sceneSerial_ = parent_->sceneSerial_;
    }
    if (keepWorldPose) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
    }
    transform_.Moved();  // a new chain of ancestors, even where the local pose stayed
    bool wasActive = activeInHierarchy_;
    UpdateActiveInHierarchy();
    // Moved under a destroyed object: it goes with it, as if it had been there when it was destroyed.
    if (parent_ && !parent_->alive_) {
        world_.Destroy(*this);
        return;
    }
    if (!wasActive && activeInHierarchy_) world_.AwakeSubtree(*this);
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
