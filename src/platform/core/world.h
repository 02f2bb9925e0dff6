#pragma once
// The world: owns the scene objects, their handle tables, the single instances, the clock, the
// random source and the frame loop, and reaches the saved settings, data assets and log it was
// given. One world runs one game; worlds in one process are independent of each other.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/internal/registry.h"
#include "platform/core/internal/routine_scheduler.h"
#include "platform/core/internal/type_slot.h"
#include "platform/core/move_journal.h"
#include "platform/core/random.h"
#include "platform/core/scene_load_operation.h"
#include "platform/core/scene_object.h"
#include "platform/core/scene_template.h"
#include "platform/core/time.h"
#include "platform/core/trace.h"
#include "platform/core/world_system.h"

namespace dh {

class AssetLibrary;
class KeyValueStore;
class Log;

using SceneBuilder = std::function<void(World&)>;

class World {
  public:
    struct Services {
        Log& log;
        KeyValueStore& prefs;
        AssetLibrary* assets = nullptr;
    };

    World(Services services, uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    KeyValueStore& prefs() { return prefs_; }
    AssetLibrary& assets();  // throws std::logic_error when the world was given none
    // The world code without a World at hand works on (see CurrentWorldTables); null if none.
    static World* Current();
    // Makes this the current world of the calling thread, until another one is.
    void MakeCurrent() { SetCurrentWorldKey(tables_.key); }
    // Unique among the live worlds of the process; a world made later gets another.
    uint32_t key() const { return tables_.key; }
    const WorldTables& tables() const { return tables_; }
    Trace& trace() { return trace_; }
    RoutineScheduler& routines() { return routines_; }
    // Objects whose world pose may have changed, for the one service that watches them.
    MoveJournal& moveJournal() { return moveJournal_; }
    const MoveJournal& moveJournal() const { return moveJournal_; }

    // --- objects ---
    // Under a parent that is already destroyed the new object shares its fate: it is created
    // destroyed (absent at once, no creation steps) and freed with the parent.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A fresh copy of the template at the given pose (world pose, also under a parent).
    SceneObject& Instantiate(const SceneTemplate& tmpl, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);
    SceneObject& Instantiate(const SceneTemplate& tmpl, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame; absent from the call on.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // The object's top-level ancestor and its subtree survive scene loads.
    void KeepAcrossLoads(SceneObject& object);
    // Top-level objects, in creation order (live ones only).
    std::vector<SceneObject*> Roots() const;
    // A live object by a path of names from the top level ("Canvas/Panel/Button").
    SceneObject* FindObject(std::string_view path) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    // Build numbers follow the order of registration.
    void RegisterScene(std::string name, SceneBuilder build);
    // The scene changes at the end of the current frame. Unknown names or numbers throw
    // std::out_of_range.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    // For hosts: builds the first scene at once, before the first frame.
    void OpenFirstScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneBuildIndex() const { return activeBuildIndex_; }
    int sceneBuildIndex(std::string_view name) const;
    size_t sceneCount() const { return scenes_.size(); }
    // Seconds of unscaled time a background load takes before it counts as loaded.
    void SetBackgroundLoadSeconds(float seconds) { backgroundLoadSeconds_ = seconds; }

    // --- frame ---
    // Runs one frame of `realDeltaTime` seconds of real time.
    void Step(float realDeltaTime);
    // The app went to the background (true) or came back (false).
    void NotifyApplicationPause(bool paused);
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- engine systems ---
    template <class S, class... Args>
    S& AddSystem(Args&&... args);
    template <class S>
    S* GetSystem() const;

    // Components added while a batch is open get their creation step when the outermost batch
    // closes, so templates and scene builders can wire references first.
    // Nothing leaves its destructor: a creation step that throws there (bad data found while a
    // template wakes) is kept and rethrown by the world once the running start pass or frame is
    // over; a batch left by an exception drops its creation steps, as the tree is half built.
    // Close() ends the batch where a throw may pass straight to the caller.
    class CreationBatch {
      public:
        explicit CreationBatch(World& w) : world_(w), exceptionsAtStart_(std::uncaught_exceptions()) {
            world_.MakeCurrent();
            ++world_.batchDepth_;
        }
        ~CreationBatch() {
            if (!open_) return;
            open_ = false;
            const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
            if (--world_.batchDepth_ != 0) return;
            if (unwinding) {
                world_.pendingAwake_.clear();
                return;
            }
            try {
                world_.RunPendingAwakes();
            } catch (...) {
                if (!world_.deferredError_) world_.deferredError_ = std::current_exception();
            }
        }
        void Close() {
            if (!open_) return;
            open_ = false;
            if (--world_.batchDepth_ == 0) world_.RunPendingAwakes();
        }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

      private:
        World& world_;
        int exceptionsAtStart_;
        bool open_ = true;
    };

  private:
    friend class SceneObject;
    friend class Component;

    void OnComponentAttached(Component& c);
    void AwakeSubtree(SceneObject& o);
    void Awake(Component& c);
    void RunPendingAwakes();
    void RunPendingStarts();
    void MarkDestroyed(SceneObject& o);
    void MarkDestroyed(Component& c);
    void FlushDestroyed();
    void ApplySceneChange();
    void AdvanceBackgroundLoads();
    void ActivateScene(int buildIndex);
    void RebuildStepLists();
    template <class Fn>
    void RunStep(const std::vector<Component*>& list, uint8_t missingBit, Fn&& fn);
    void RunSystems(void (WorldSystem::*hook)(World&), uint8_t missingBit);
    // Lists a new system under each hook it overrides.
    void ListHooksOf(WorldSystem& system);

    void LogOnce(bool& said, const char* text);

    struct SceneInfo {
        std::string name;
        SceneBuilder build;
    };

    WorldTables tables_{*this};     // first in, last out: handles resolve during the whole teardown
    uint32_t previousCurrent_ = 0;  // the thread's current world before this one was made
    Log& log_;
    KeyValueStore& prefs_;
    AssetLibrary* assets_;
    Time time_;
    Random random_;
    Trace trace_{time_};
    RoutineScheduler routines_;
    MoveJournal moveJournal_;  // before the objects: their transforms write to it

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;  // creation order; the frame steps run in this order
    std::vector<Component*> pendingAwake_;
    std::vector<ComponentId> pendingStart_, startScratch_;
    std::vector<Component*> activeFlips_;  // see SceneObject::UpdateActiveInHierarchy
    // A pending start can only become due when a component is added or woken, or a waiting one is
    // enabled or its object turns active; until then the starts pass is skipped.
    bool startsMayBeDue_ = false;
    // Started components that may have each frame step, in creation order: the frame visits only
    // these instead of every component. Rebuilt from components_ after starts, destructions, or a
    // component found to have the empty base step.
    std::vector<Component*> fixedSteps_, updateSteps_, lateSteps_;
    bool stepListsStale_ = false;
    bool anyDestroyed_ = false;
    bool tearingDown_ = false;
    int batchDepth_ = 0;
    std::exception_ptr deferredError_;  // thrown by a creation step in a batch's destructor
    void RethrowDeferredError();

    std::vector<SceneInfo> scenes_;
    std::string activeScene_;
    int activeBuildIndex_ = -1;
    int sceneSerial_ = 0;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<SceneLoadOperation>> backgroundLoads_;
    float backgroundLoadSeconds_ = 0.5f;
    bool quitRequested_ = false;
    bool saidBadFrameTime_ = false;

    std::vector<std::unique_ptr<WorldSystem>> systems_;  // in the order they were added
    std::vector<WorldSystem*> systemsByType_;            // by TypeSlots<WorldSystem>
    // Per hook (by its bit's place in WorldSystem's missing-hook bits), the systems that override
    // it in the order added: a frame visits only those, not every system for every hook.
    std::array<std::vector<WorldSystem*>, 8> systemsByHook_;
};

// Makes a world current for a scope (tests, hosts driving several worlds), then restores the one
// that was current before.
class CurrentWorldScope {
  public:
    explicit CurrentWorldScope(World& world) : previous_(CurrentWorldKey()) { world.MakeCurrent(); }
    ~CurrentWorldScope() { SetCurrentWorldKey(previous_); }
    CurrentWorldScope(const CurrentWorldScope&) = delete;
    CurrentWorldScope& operator=(const CurrentWorldScope&) = delete;

  private:
    uint32_t previous_;
};

template <class T>
T* World::FindObjectOfType() const {
    for (Component* c : components_)
        if (c->IsAlive() && c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c->IsAlive() && c->gameObject().activeInHierarchy())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class S, class... Args>
S& World::AddSystem(Args&&... args) {
    auto owned = std::make_unique<S>(std::forward<Args>(args)...);
    owned->missingHooks_ = WorldSystem::MissingHooksOf<S>();
    S& ref = *owned;
    systems_.push_back(std::move(owned));
    ListHooksOf(ref);
    const uint32_t slot = TypeSlots<WorldSystem>::Of<S>();
    if (slot >= systemsByType_.size()) systemsByType_.resize(slot + 1, nullptr);
    if (!systemsByType_[slot]) systemsByType_[slot] = &ref;  // the first one added answers GetSystem
    return ref;
}

// A lookup by a dense type number: services are asked for on hot paths (S::Of(world)).
template <class S>
S* World::GetSystem() const {
    const uint32_t slot = TypeSlots<WorldSystem>::Of<S>();
    return slot < systemsByType_.size() ? static_cast<S*>(systemsByType_[slot]) : nullptr;
}

}  // namespace dh
