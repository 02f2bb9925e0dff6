// The world's objects: creating and copying them, their creation and start steps, destroying them at
// the end of the frame, keeping them across loads and finding them.

#include "platform/core/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dh {

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.id_ = tables_.objects.Add(&o);
    o.sceneSerial_ = sceneSerial_;
    objects_.push_back(std::move(owned));
    if (parent) {
        if (&parent->world_ != this)
            throw std::logic_error("CreateObject: the parent belongs to another world");
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;  // no components yet: nobody to tell
        o.keep_ = parent->keep_;
        o.sceneSerial_ = parent->sceneSerial_;
        // A child of a destroyed object goes with it; it must not outlive the parent's memory.
        if (!parent->alive_) MarkDestroyed(o);
    }
    o.transform_.Moved();  // a new pose: also keeps "a listed object's children are listed" true
    return o;
}

SceneObject& World::Instantiate(const SceneTemplate& tmpl, Vec3 position, Quat rotation,
                                SceneObject* parent) {
    if (!tmpl) throw std::logic_error("Instantiate: empty template");
    CreationBatch batch(*this);
    SceneObject& o = tmpl.build(*this, parent);
    o.transform().SetPosition(position);
    o.transform().SetRotation(rotation);
    return o;
}

SceneObject& World::Instantiate(const SceneTemplate& tmpl, SceneObject* parent) {
    if (!tmpl) throw std::logic_error("Instantiate: empty template");
    CreationBatch batch(*this);
    return tmpl.build(*this, parent);
}

void World::OnComponentAttached(Component& c) {
    c.world_ = this;
    MakeCurrent();  // its creation step may ask for single instances
    if (!c.object_->alive_) {
        // Added to a destroyed object: absent from the start, freed with the object, no steps.
        c.alive_ = false;
        return;
    }
    c.id_ = tables_.components.Add(&c);
    components_.push_back(&c);
    pendingStart_.push_back(c.id_);
    startsMayBeDue_ = true;
    if (batchDepth_ > 0)
        pendingAwake_.push_back(&c);
    else if (c.gameObject().activeInHierarchy())
        Awake(c);
}

void World::Awake(Component& c) {
    if (c.awoken_ || !c.alive_) return;
    c.awoken_ = true;
    startsMayBeDue_ = true;
    c.Awake();
}

void World::AwakeSubtree(SceneObject& o) {
    if (!o.alive_ || !o.activeInHierarchy_) return;
    // Index loops: creation steps may add components or children.
    for (size_t i = 0; i < o.components_.size(); ++i) Awake(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) AwakeSubtree(*o.children_[i]);
}

void World::RunPendingAwakes() {
    // Creation steps may create more objects; they join the queue and run in order.
    ++batchDepth_;
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->alive_ && c->gameObject().activeInHierarchy()) Awake(*c);
    }
    pendingAwake_.clear();
    --batchDepth_;
}

void World::RunPendingStarts() {
    if (!startsMayBeDue_) return;
    startsMayBeDue_ = false;  // set again by anything in the pass that may make another one due
    startScratch_.clear();
    // Start steps may create components; they are appended and handled in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        ComponentId id = pendingStart_[i];
        Component* c = tables_.components.Get(id);
        if (!c) continue;
        if (c->awoken_ && c->enabled_ && c->gameObject().activeInHierarchy()) {
            c->started_ = true;
            stepListsStale_ = true;
            c->Start();
        } else {
            startScratch_.push_back(id);
        }
    }
    std::swap(pendingStart_, startScratch_);
}

void World::Destroy(SceneObject& object) {
    if (!object.alive_) return;
    MarkDestroyed(object);
}

void World::Destroy(Component& component) {
    if (!component.alive_) return;
    MarkDestroyed(component);
}

void World::MarkDestroyed(Component& c) {
    c.alive_ = false;
    tables_.components.Remove(c.id_);
    anyDestroyed_ = true;
    if (!tearingDown_) c.OnMarkedDestroyed();
}

void World::MarkDestroyed(SceneObject& o) {
    o.alive_ = false;
    tables_.objects.Remove(o.id_);
    anyDestroyed_ = true;
    for (auto& c : o.components_)
        if (c->alive_) MarkDestroyed(*c);
    for (SceneObject* child : o.children_)
        if (child->alive_) MarkDestroyed(*child);
}

void World::FlushDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    // Destruction steps first, in creation order, while everything is still in memory. A step
    // may destroy a component this pass has already gone by, so passes repeat until one runs none.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c->alive_ && c->awoken_) {
                c->awoken_ = false;  // so it runs once
                ranAny = true;
                c->OnDestroy();
            }
        }
    }
    std::erase_if(components_, [](Component* c) { return !c->alive_; });
    stepListsStale_ = true;  // the lists point at freed components
    std::erase_if(pendingAwake_, [](Component* c) { return !c->alive_; });
    routines_.Sweep();
    // Live objects drop their dead components and children; then dead objects are freed.
    for (auto& o : objects_) {
        if (!o->alive_) continue;
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->alive_; });
        std::erase_if(o->children_, [](SceneObject* ch) { return !ch->alive_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return !o->alive_; });
    moveJournal_.DropIf([this](ObjectId id) { return tables_.objects.Get(id) == nullptr; });
    // Destruction steps may have destroyed more.
    if (anyDestroyed_) FlushDestroyed();
}

void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->keep_ = true;
        o->sceneSerial_ = -1;
        for (SceneObject* c : o->children_) stack.push_back(c);
    }
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->alive_ && !o->parent_) out.push_back(o.get());
    return out;
}

SceneObject* World::FindObject(std::string_view path) const {
    std::string_view head = path.substr(0, path.find('/'));
    std::string_view rest = head.size() < path.size() ? path.substr(head.size() + 1) : std::string_view{};
    for (const auto& o : objects_) {
        if (!o->alive_ || o->parent_ || o->name_ != head) continue;
        if (rest.empty()) return o.get();
        if (SceneObject* found = o->Find(rest)) return found;
    }
    return nullptr;
}

}  // namespace dh
