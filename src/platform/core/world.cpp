#include "platform/core/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/log/log.h"

namespace dh {

World::World(Services services, uint64_t seed)
    : previousCurrent_(CurrentWorldKey()),
      log_(services.log),
      prefs_(services.prefs),
      assets_(services.assets),
      random_(seed) {
    time_.log_ = &log_;
    MakeCurrent();
}

World::~World() {
    routines_.DestroyAll();
    // Tear down without running further steps; handles stop resolving.
    tearingDown_ = true;
    for (auto& o : objects_)
        if (o->alive_) MarkDestroyed(*o);
    objects_.clear();
    // Hand the thread back to the world that was current before this one, if it still lives.
    if (CurrentWorldKey() == tables_.key) SetCurrentWorldKey(previousCurrent_);
}

World* World::Current() {
    WorldTables* tables = CurrentWorldTables();
    return tables ? &tables->world : nullptr;
}

const WorldTables& TablesOf(const World& world) { return world.tables(); }

void World::LogOnce(bool& said, const char* text) {
    if (said) return;
    said = true;
    log_.Error(text);
}

AssetLibrary& World::assets() {
    if (!assets_) throw std::logic_error("this world has no data assets");
    return *assets_;
}

// ---------------------------------------------------------------- objects

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *owned;
    o.id_ = tables_.objects.Add(&o);
    o.sceneSerial_ = sceneSerial_;
    objects_.push_back(std::move(owned));
    if (parent) {
        if (&parent->world_ != this) throw std::logic_error("CreateObject: the parent belongs to another world");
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

SceneObject& World::Instantiate(const SceneTemplate& tmpl, Vec3 position, Quat rotation, SceneObject* parent) {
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
    poseJournal_.DropIf([this](ObjectId id) { return tables_.objects.Get(id) == nullptr; });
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

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

int World::sceneBuildIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::LoadScene(std::string_view name) {
    int index = sceneBuildIndex(name);
    if (index < 0) throw std::out_of_range("no scene named \"" + std::string(name) + "\"");
    pendingScene_ = index;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::out_of_range("no scene with build number " + std::to_string(buildIndex));
    pendingScene_ = buildIndex;
}

void World::OpenFirstScene(std::string_view name) {
    MakeCurrent();
    LoadScene(name);
    ApplySceneChange();
    RethrowDeferredError();
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::out_of_range("no scene with build number " + std::to_string(buildIndex));
    auto op = std::make_shared<SceneLoadOperation>();
    op->buildIndex_ = buildIndex;
    backgroundLoads_.push_back(op);
    return op;
}

void World::AdvanceBackgroundLoads() {
    for (auto& op : backgroundLoads_) {
        if (op->loaded_) continue;
        float step = backgroundLoadSeconds_ > 0 ? 0.9f * time_.unscaledDeltaTime() / backgroundLoadSeconds_ : 0.9f;
        op->progress_ = std::min(0.9f, op->progress_ + step);
        if (op->progress_ >= 0.9f) {
            op->loaded_ = true;
            trace_.Emit("scene", {{"name", scenes_[static_cast<size_t>(op->buildIndex_)].name}, {"event", "loaded"}});
        }
    }
    // The first loaded operation whose activation is allowed takes over.
    for (auto& op : backgroundLoads_) {
        if (op->loaded_ && op->allowSceneActivation && pendingScene_ < 0) {
            op->progress_ = 1.0f;
            op->done_ = true;
            ActivateScene(op->buildIndex_);
            break;
        }
    }
    std::erase_if(backgroundLoads_, [](const auto& op) { return op->done_; });
}

void World::ApplySceneChange() {
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    pendingScene_ = -1;
    trace_.Emit("scene", {{"name", scenes_[static_cast<size_t>(index)].name}, {"event", "loaded"}});
    ActivateScene(index);
}

void World::ActivateScene(int buildIndex) {
    for (auto& o : objects_)
        if (o->alive_ && !o->keep_ && !o->parent_) MarkDestroyed(*o);
    FlushDestroyed();
    ++sceneSerial_;
    const SceneInfo& scene = scenes_[static_cast<size_t>(buildIndex)];
    activeScene_ = scene.name;
    activeBuildIndex_ = buildIndex;
    {
        CreationBatch batch(*this);
        if (scene.build) scene.build(*this);
        batch.Close();
    }
    RethrowDeferredError();
    trace_.Emit("scene", {{"name", scene.name}, {"event", "activated"}});
}

// ---------------------------------------------------------------- frame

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
            if (c->missingSteps_ & missingBit) stepListsStale_ = true;
        }
    }
}

void World::RunSystems(void (WorldSystem::*hook)(World&), uint8_t missingBit) {
    // Index loop: a hook may add a system (first use of a service), which then joins in order.
    for (size_t i = 0; i < systems_.size(); ++i) {
        WorldSystem* system = systems_[i].get();
        if (!(system->missingHooks_ & missingBit)) (system->*hook)(*this);
    }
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
