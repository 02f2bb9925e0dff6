// One frame of an animator: per layer, advance the current state (events in time order), run its
// update callbacks, then take at most one transition. Handlers may change the state, the graph or
// destroy the object; every call out is followed by a check, and a step stops as soon as what it
// was working on is gone.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {
namespace {

// Passes of a looping state whose events still fire within one step; a step longer than that
// (only with absurd speeds) skips the events of the passes beyond it.
constexpr int kMostPassesWithEvents = 64;

// Normalised time of the root motion window covered from the start of the state up to `n`.
float Coverage(const AnimatorState& state, float n) {
    const float from = state.rootMotion.from;
    const float width = state.rootMotion.to - from;
    if (!state.loop) return Clamp(n - from, 0, width);
    const float passes = std::floor(n);
    return passes * width + Clamp(n - passes - from, 0, width);
}

bool Holds(const TransitionCondition& c, const ParameterValue& v) {
    switch (c.test) {
        case ConditionTest::IsTrue:
            return v.boolValue;
        case ConditionTest::IsFalse:
            return !v.boolValue;
        case ConditionTest::TriggerSet:
            return v.boolValue;
        case ConditionTest::Equals:
            return v.intValue == c.intOperand;
        case ConditionTest::NotEquals:
            return v.intValue != c.intOperand;
        case ConditionTest::Greater:
            return v.intValue > c.intOperand;
        case ConditionTest::Less:
            return v.intValue < c.intOperand;
        case ConditionTest::FloatGreater:
            return v.floatValue > c.floatOperand;
        case ConditionTest::FloatLess:
            return v.floatValue < c.floatOperand;
    }
    return false;
}

}  // namespace

bool Animator::Interrupted(std::size_t layer, Mark mark) const {
    return !IsAlive() || binds_ != mark.binds || layers_[layer].serial != mark.serial;
}

Vec3 Animator::Step(float dt) {
    if (!graph_) return {};
    // A handler that swaps the graph must not free the states in use: while stepping, Bind keeps
    // the graph the step began with until the step ends (a copy of the pointer per step would
    // cost two atomic counts on every animator and frame).
    stepping_ = true;
    const std::uint32_t binds = binds_;
    Vec3 motion;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        motion += StepLayer(i, dt);
        if (!IsAlive() || binds_ != binds) break;
    }
    stepping_ = false;
    if (stepGraph_) stepGraph_.reset();
    return motion;
}

Vec3 Animator::StepLayer(std::size_t layer, float dt) {
    if (!layers_[layer].entered) {
        // The default state is entered on the first step, once the owner has had its start.
        layers_[layer].entered = true;
        const AnimatorState& first = graph_->layers()[layer].states[layers_[layer].state];
        if (!RunCallbacks(layer, first, Phase::Enter, 0, Normalized(first, layers_[layer]), MarkOf(layer)))
            return {};
    }
    const Mark mark = MarkOf(layer);
    const AnimatorState& state = graph_->layers()[layer].states[layers_[layer].state];
    const float advance = dt * Rate(state);
    // A state with nothing to fire, call or move, whose transitions wait on a change: only its
    // time passes (most of a crowd's idles and runs, most frames).
    if (layers_[layer].settled && state.events.empty() && state.callbacks.empty() && !state.hasRootMotion) {
        if (advance > 0) Advance(layer, state, advance, mark);
        return {};
    }
    const float n0 = Normalized(state, layers_[layer]);
    if (advance > 0 && !Advance(layer, state, advance, mark)) return {};
    const float n1 = Normalized(state, layers_[layer]);
    if (!state.callbacks.empty() && !RunCallbacks(layer, state, Phase::Update, dt, n1, mark)) return {};

    Vec3 motion;
    if (state.hasRootMotion)
        motion = state.rootMotion.velocity * ((Coverage(state, n1) - Coverage(state, n0)) * state.length);
    TryTransitions(layer, n0, n1);
    return motion;
}

bool Animator::Advance(std::size_t layer, const AnimatorState& state, float stateSeconds, Mark mark) {
    float target = layers_[layer].time + stateSeconds;
    if (state.loop && target >= state.length) {
        const double passes = std::floor(static_cast<double>(target) / state.length);
        const int fired = static_cast<int>(std::min(passes, static_cast<double>(kMostPassesWithEvents)));
        for (int p = 0; p < fired; ++p) {
            if (!state.events.empty() && !FireEventsUpTo(layer, state, state.length, mark)) return false;
            LayerCursor& cursor = layers_[layer];
            cursor.nextEvent = 0;
            cursor.time = 0;
            ++cursor.loops;
        }
        LayerCursor& cursor = layers_[layer];
        const double skipped = passes - fired;
        const double loops = std::min(static_cast<double>(cursor.loops) + skipped,
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
        cursor.loops = static_cast<std::int32_t>(loops);
        target = std::fmod(target, state.length);
    }
    // Most states (runs, idles) have no events.
    if (!state.events.empty() && !FireEventsUpTo(layer, state, target, mark)) return false;
    layers_[layer].time = target;
    return true;
}

bool Animator::FireEventsUpTo(std::size_t layer, const AnimatorState& state, float time, Mark mark) {
    while (layers_[layer].nextEvent < state.events.size()) {
        LayerCursor& cursor = layers_[layer];
        const AnimationEvent& event = state.events[cursor.nextEvent];
        if (event.time > time) break;
        ++cursor.nextEvent;
        // A handler that asks for the time sees the event's own moment.
        cursor.time = std::max(cursor.time, event.time);
        CallEvent(event.operation);
        if (Interrupted(layer, mark)) return false;
    }
    return true;
}

void Animator::CallEvent(std::string_view operation) {
    bool answered = false;
    // By index: an operation may add components to the object.
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsAlive()) continue;
        const OperationTable* table = component.Operations();
        const OperationTable::Entry* entry = table ? table->Find(operation) : nullptr;
        if (!entry) continue;
        answered = true;
        entry->fn(component);
    }
    if (!answered && FirstWarning("event", operation))
        Warn("no component answers animation event \"" + std::string(operation) + "\"");
}

bool Animator::Ready(const AnimatorTransition& t, const AnimatorState& from, float n0, float n1) const {
    if (t.hasExitTime()) {
        if (from.loop) {
            // The exit point recurs on every pass: ready only in the step that crossed one.
            const float k = std::max(0.0f, std::floor(n0 - t.exitTime) + 1);
            if (!(t.exitTime + k <= n1)) return false;
        } else if (n1 < t.exitTime) {
            return false;
        }
    }
    for (const TransitionCondition& c : t.conditions)
        if (!Holds(c, values_[c.parameter])) return false;
    return true;
}

void Animator::TryTransitions(std::size_t layer, float n0, float n1) {
    // Without a change of parameter or state since the last look, the answer is still none.
    if (layers_[layer].settled || n1 < layers_[layer].readyFrom) return;
    const AnimatorLayer& graphLayer = graph_->layers()[layer];
    const std::uint16_t current = layers_[layer].state;
    const AnimatorState& from = graphLayer.states[current];
    bool timed = false;
    // The earliest exit time of those looked at (a state that does not loop is past one for good).
    float firstExit = std::numeric_limits<float>::infinity();
    auto note = [&timed, &firstExit](const AnimatorTransition& t) {
        if (!t.hasExitTime()) return;
        timed = true;
        firstExit = std::min(firstExit, t.exitTime);
    };
    for (const AnimatorTransition& t : graphLayer.anyState) {
        if (t.target == current && !t.canTransitionToSelf) continue;
        if (!from.interruptible && !t.canInterrupt) continue;
        note(t);
        if (Ready(t, from, n0, n1)) return Take(layer, t);
    }
    for (const AnimatorTransition& t : from.transitions) {
        note(t);
        if (Ready(t, from, n0, n1)) return Take(layer, t);
    }
    layers_[layer].settled = !timed;
    // Before its first exit time, a state that does not loop has none ready whatever its time.
    if (timed && !from.loop && n1 < firstExit) layers_[layer].readyFrom = firstExit;
}

void Animator::Take(std::size_t layer, const AnimatorTransition& transition) {
    // The transition uses up its triggers, so no other transition (on any layer) sees them.
    for (const TransitionCondition& c : transition.conditions)
        if (c.test == ConditionTest::TriggerSet) Assign(values_[c.parameter].boolValue, false);
    ChangeState(layer, transition.target, 0);
}

void Animator::ChangeState(std::size_t layer, std::uint16_t next, float normalizedTime) {
    const AnimatorLayer& graphLayer = graph_->layers()[layer];
    LayerCursor& cursor = layers_[layer];
    const AnimatorState& previous = graphLayer.states[cursor.state];
    const AnimatorState& to = graphLayer.states[next];
    const bool exitPrevious = cursor.entered;
    const float previousTime = Normalized(previous, cursor);

    cursor.state = next;
    cursor.entered = false;
    cursor.settled = false;
    cursor.readyFrom = 0;
    ++cursor.serial;
    cursor.loops = to.loop ? static_cast<std::int32_t>(std::floor(normalizedTime)) : 0;
    cursor.time = (normalizedTime - static_cast<float>(cursor.loops)) * to.length;
    auto firstEvent = std::lower_bound(to.events.begin(), to.events.end(), cursor.time,
                                       [](const AnimationEvent& e, float t) { return e.time < t; });
    cursor.nextEvent = static_cast<std::uint32_t>(firstEvent - to.events.begin());

    if (world().trace().enabled())
        world().trace().Emit("anim", {{"object", gameObject().name()}, {"layer", layer}, {"state", to.name}});

    const Mark mark = MarkOf(layer);
    if (exitPrevious && !RunCallbacks(layer, previous, Phase::Exit, 0, previousTime, mark)) return;
    layers_[layer].entered = true;
    RunCallbacks(layer, to, Phase::Enter, 0, normalizedTime, mark);
}

bool Animator::RunCallbacks(std::size_t layer, const AnimatorState& state, Phase phase, float dt,
                            float normalizedTime, Mark mark) {
    for (std::uint16_t callback : state.callbacks) {
        bool handled = false;
        // By index: a handler may register another.
        for (std::size_t h = 0; h < handlers_.size(); ++h) {
            Handler& handler = *handlers_[h];
            if (handler.callback != callback || (handler.owned && !handler.owner)) continue;
            handled = true;
            const auto& fn = phase == Phase::Enter    ? handler.callbacks.enter
                             : phase == Phase::Update ? handler.callbacks.update
                                                      : handler.callbacks.exit;
            if (!fn) continue;
            fn(StateContext{*this, static_cast<int>(layer), state.name, LengthAtRate(state), normalizedTime,
                            dt});
            if (Interrupted(layer, mark)) return false;
        }
        if (!handled && FirstWarning("callback", graph_->callbackNames()[callback]))
            Warn("no handler for state callback \"" + graph_->callbackNames()[callback] + "\"");
    }
    return true;
}

}  // namespace dh
