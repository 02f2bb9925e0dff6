#pragma once
// Plays an AnimatorGraph on its object. Game code sets parameters; each frame the AnimationSystem
// advances the current state of every layer, fires the state's animation events (an operation by
// name on every component of the object that has it), runs state callbacks (handlers the owner
// registers by name), takes at most one transition per layer and reports root motion. The exact
// rules are in docs/animation.md.
//
// Parameters are looked up by name over the graph's short list: no allocation. A name the graph
// lacks, or a setter of the wrong type, logs one warning per name and does nothing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_graph.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace dh {

class Animator : public Component {
  public:
    // What a state callback is told. `state` lives as long as the graph.
    struct StateContext {
        Animator& animator;
        int layer;
        std::string_view state;
        float length;          // as CurrentStateLength
        float normalizedTime;  // of the state the callback is about
        float deltaTime;       // game seconds of this frame on update; 0 on enter and exit
    };
    // Handlers of one named state callback; any of them may be empty. Written with designated
    // initializers: {.enter = ..., .update = ...}.
    struct StateCallbacks {
        std::function<void(const StateContext&)> enter = {};
        std::function<void(const StateContext&)> update = {};
        std::function<void(const StateContext&)> exit = {};
    };

    explicit Animator(std::shared_ptr<const AnimatorGraph> graph);
    // A graph asset by resource name ("anim/fighter"), loaded through the world's asset library
    // when the animator is created (or first used, if that is earlier).
    explicit Animator(std::string graphAsset);

    void Awake() override;

    // Starts over from the graph's defaults: parameter defaults, each layer's default state.
    void SetGraph(std::shared_ptr<const AnimatorGraph> graph);
    // Null when the animator has none.
    const AnimatorGraph* graph() const;

    // A parameter name for code that sets it every frame: looked up on first use, and again only
    // when used on another animator or after this one binds another graph. `name` must outlive it.
    class ParameterKey {
      public:
        explicit constexpr ParameterKey(std::string_view name) : name_(name) {}

      private:
        friend class Animator;
        std::string_view name_;
        ComponentId animator_{};  // where index_ was found, with the animator's bind count then
        std::uint32_t binds_ = 0;
        int index_ = -1;
    };

    // --- parameters ---
    void SetInteger(std::string_view name, std::int32_t value);
    void SetFloat(std::string_view name, float value);
    void SetFloat(ParameterKey& key, float value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition that tests it is taken (which clears it) or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    std::int32_t GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also whether a trigger is set
    bool HasParameter(std::string_view name) const;

    // --- states (layer 0 is the first layer of the graph) ---
    int layerCount() const;
    bool IsInState(int layer, std::string_view state) const;
    // Empty for a layer that does not exist.
    std::string_view CurrentStateName(int layer) const;
    // Seconds one pass of the current state takes at its speed and the animator's speed (its
    // authored length while either speed is 0).
    float CurrentStateLength(int layer) const;
    // Passes played of the current state: the integer part counts completed loops; a state that
    // does not loop goes past 1 and holds its last pose.
    float NormalizedTime(int layer) const;
    // Switches at once to the named state (exit and enter callbacks run), starting at the given
    // normalised time; events before that time do not fire. Layer -1: the first layer with it.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);

    // --- playback ---
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool on) { applyRootMotion_ = on; }
    // World-space root motion of the last frame, whether or not it was applied.
    Vec3 deltaPosition() const { return deltaPosition_; }

    // --- state callbacks ---
    // Handlers for the callback the graph names `name` (on any state of any layer). With an
    // owner, they are skipped once the owner is destroyed. Several handlers may share a name;
    // they run in the order added.
    void AddStateCallback(std::string_view name, StateCallbacks callbacks, const Component* owner = nullptr);

  private:
    friend class AnimationSystem;

    struct LayerCursor {
        std::uint16_t state = 0;
        bool entered = false;  // its enter callbacks have run
        float time = 0;        // seconds into the current pass
        std::int32_t loops = 0;
        std::uint32_t nextEvent = 0;
        std::uint32_t serial = 0;  // counts state changes, so a step notices one made by a handler
        // No transition of the current state was ready, and none of them waits for a moment of
        // the state: none can become ready before a parameter or the state changes.
        bool settled = false;
        // Until a parameter or the state changes, no transition can be ready before the state's
        // normalised time reaches this (the earliest exit time of a state that does not loop).
        float readyFrom = 0;
    };
    struct Handler {
        std::string name;
        StateCallbacks callbacks;
        ComponentRef owner;
        bool owned = false;
        int callback = -1;  // index into the graph's callback names
    };
    enum class Phase { Enter, Update, Exit };
    // What a step must recheck after calling out: the state, the graph and the animator itself.
    struct Mark {
        std::uint32_t serial;
        std::uint32_t binds;
    };
    struct Warning {
        std::string_view kind;
        std::string name;
    };

    // Binds a named graph on first use.
    const AnimatorGraph* Graph() const;
    void Bind(std::shared_ptr<const AnimatorGraph> graph);
    // Index of the parameter if it exists with that type (a trigger also passes as a bool when
    // `triggerAsBool`), otherwise -1 after a warning.
    int ParameterIndex(std::string_view name, ParameterType type, bool triggerAsBool = false) const;
    const LayerCursor* Cursor(int layer) const;
    float Rate(const AnimatorState& state) const;
    float LengthAtRate(const AnimatorState& state) const;
    static float Normalized(const AnimatorState& state, const LayerCursor& cursor) {
        return static_cast<float>(cursor.loops) + cursor.time / state.length;
    }
    // True (and remembered) the first time this kind of warning is raised for this name.
    bool FirstWarning(std::string_view kind, std::string_view name) const;
    void Warn(std::string_view text) const;

    // --- stepping (animator_step.cpp) ---
    // Advances every layer by `dt` game seconds; returns the root motion in local space.
    Vec3 Step(float dt);
    Vec3 StepLayer(std::size_t layer, float dt);
    bool Advance(std::size_t layer, const AnimatorState& state, float stateSeconds, Mark mark);
    bool FireEventsUpTo(std::size_t layer, const AnimatorState& state, float time, Mark mark);
    void CallEvent(std::string_view operation);
    void TryTransitions(std::size_t layer, float n0, float n1);
    bool Ready(const AnimatorTransition& transition, const AnimatorState& from, float n0, float n1) const;
    void Take(std::size_t layer, const AnimatorTransition& transition);
    void ChangeState(std::size_t layer, std::uint16_t state, float normalizedTime);
    bool RunCallbacks(std::size_t layer, const AnimatorState& state, Phase phase, float dt,
                      float normalizedTime, Mark mark);
    Mark MarkOf(std::size_t layer) const { return {layers_[layer].serial, binds_}; }
    // Every write of a parameter goes through here: a value that changes unsettles every layer.
    template <class T>
    void Assign(T& field, T value) {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bits, so a NaN written again is no change
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        for (LayerCursor& cursor : layers_) {
            cursor.settled = false;
            cursor.readyFrom = 0;
        }
    }
    bool Interrupted(std::size_t layer, Mark mark) const;

    std::string assetName_;
    std::shared_ptr<const AnimatorGraph> graph_;
    // The graph a step began with, kept by Bind if a handler swaps it during that step.
    std::shared_ptr<const AnimatorGraph> stepGraph_;
    bool stepping_ = false;
    std::vector<ParameterValue> values_;
    std::vector<LayerCursor> layers_;
    std::vector<std::unique_ptr<Handler>> handlers_;  // boxed: a handler may add another while it runs
    mutable std::vector<Warning> warned_;
    std::uint32_t binds_ = 0;
    float speed_ = 1;
    bool applyRootMotion_ = false;
    Vec3 deltaPosition_;
};

}  // namespace dh
