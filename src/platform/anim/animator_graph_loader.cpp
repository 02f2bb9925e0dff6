// Reads and checks a graph asset. Every rule of docs/animation.md is enforced here, so a graph that
// loads cannot name a missing state or parameter at run time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/animator_graph.h"
#include "platform/anim/internal/condition_parser.h"
#include "platform/assets/json_reader.h"

namespace dh {
namespace {

// Turns the JSON of a graph into an AnimatorGraph, resolving names to 16-bit indices along the
// way. FromJson reads the parameters first, because conditions refer to them, and then each layer.
// A layer creates its states by name before it reads their bodies, so a transition can be resolved
// wherever its target is written. The list of callback names is threaded through every layer and
// grows as states mention new ones. A failed check reports at the JSON node concerned and abandons
// the load, so no partial graph is returned.
constexpr float kShortestLength = 0.001f;
// Caps states per layer and parameters, whose indices are stored as uint16_t: with 65535 entries
// the highest index is 65534.
constexpr std::size_t kMostEntries = std::numeric_limits<std::uint16_t>::max();

// Matching is exact and case-sensitive. Nothing is returned after FailHere, so this relies on that
// call not coming back.
ParameterType ReadType(const JsonReader& node) {
    std::string name = node.AsString();
    if (name == "int") return ParameterType::Int;
    if (name == "float") return ParameterType::Float;
    if (name == "bool") return ParameterType::Bool;
    if (name == "trigger") return ParameterType::Trigger;
    node.FailHere("expected \"int\", \"float\", \"bool\" or \"trigger\" (found " + Quoted(name) + ")");
}

// "Attack": "int"  or  "Attack": {"type": "int", "default": 0}
AnimatorParameter ReadParameter(const std::string& name, const JsonReader& node) {
    if (!IsParameterName(name)) node.FailHere("expected a parameter name of letters, digits and '_' only");
    AnimatorParameter p;
    p.name = name;
    // The short form gives only a type; the default stays at the zero or false of ParameterValue.
    if (node.Raw().is_string()) {
        p.type = ReadType(node);
        return p;
    }
    if (!node.Raw().is_object())
        node.FailHere(
            "expected a type (\"int\", \"float\", \"bool\", \"trigger\") or {\"type\": ..., \"default\": "
            "...}");
    node.OnlyFields({"type", "default"});
    p.type = ReadType(node.Field("type"));
    if (!node.Has("default")) return p;
    // Only the member belonging to the type is written, which is also the only one read later.
    switch (p.type) {
        case ParameterType::Int:
            p.defaultValue.intValue = node.Int("default");
            break;
        case ParameterType::Float:
            p.defaultValue.floatValue = node.Float("default");
            break;
        case ParameterType::Bool:
            p.defaultValue.boolValue = node.Bool("default");
            break;
        case ParameterType::Trigger:
            // Even an explicit false is refused for a trigger.
            node.Fail("default", "expected no default: a trigger always starts unset");
    }
    return p;
}

// The layer must already hold all its state names. The cast loses nothing because ReadLayer caps
// the number of states first.
std::uint16_t ReadStateName(const JsonReader& owner, std::string_view field, const AnimatorLayer& layer) {
    std::string name = owner.String(field);
    int index = layer.FindState(name);
    if (index < 0)
        owner.Fail(field, "expected the name of a state in layer " + Quoted(layer.name) + " (found " +
                              Quoted(name) + ")");
    return static_cast<std::uint16_t>(index);
}

AnimatorTransition ReadTransition(const JsonReader& node, const AnimatorLayer& layer,
                                  const std::vector<AnimatorParameter>& parameters, bool fromAnyState) {
    // The two flags only mean something for any-state transitions. On a state's own transition
    // they are rejected as unknown fields, so the reads of them further down yield false there.
    if (fromAnyState)
        node.OnlyFields({"comment", "to", "when", "exitTime", "canInterrupt", "canTransitionToSelf"});
    else
        node.OnlyFields({"comment", "to", "when", "exitTime"});

    AnimatorTransition t;
    t.target = ReadStateName(node, "to", layer);
    if (node.Has("when")) {
        for (JsonReader item : node.Array("when")) {
            // The parser reports failure through a non-empty error text; it is raised here so that
            // the message points at the offending list item.
            ParsedCondition parsed = ParseCondition(item.AsString(), parameters);
            if (!parsed.error.empty()) item.FailHere(parsed.error);
            t.conditions.push_back(parsed.condition);
        }
    }
    // When absent, exitTime keeps its -1, which hasExitTime() takes as none. Zero is a real exit
    // time, so it satisfies the check below even without conditions.
    if (node.Has("exitTime")) t.exitTime = node.FloatAtLeast("exitTime", 0);
    if (t.conditions.empty() && !t.hasExitTime())
        node.FailHere(
            "expected conditions (\"when\") or an \"exitTime\": with neither it would fire on every frame");
    t.canInterrupt = node.BoolOr("canInterrupt", false);
    t.canTransitionToSelf = node.BoolOr("canTransitionToSelf", false);
    return t;
}

void ReadRootMotion(const JsonReader& node, AnimatorState& state) {
    node.OnlyFields({"velocity", "from", "to"});
    state.hasRootMotion = true;
    state.rootMotion.velocity = node.Vec3("velocity");
    state.rootMotion.from = node.Has("from") ? node.FloatInRange("from", 0, 1) : 0.0f;
    state.rootMotion.to = node.Has("to") ? node.FloatInRange("to", 0, 1) : 1.0f;
    // Equal bounds fail too, as the window would have no width. Giving only "from": 1 also fails,
    // because "to" then defaults to 1.
    if (!(state.rootMotion.from < state.rootMotion.to))
        node.Fail("to", "expected a normalised time after \"from\"");
}

// Needs state.length to be set already: it scales "at" and bounds "atSeconds".
void ReadEvents(const JsonArray& events, AnimatorState& state) {
    for (JsonReader e : events) {
        e.OnlyFields({"comment", "at", "atSeconds", "call"});
        bool normalised = e.Has("at");
        bool seconds = e.Has("atSeconds");
        if (normalised && seconds)
            e.Fail("atSeconds", "expected either \"at\" (normalised) or \"atSeconds\", not both");
        if (!normalised && !seconds)
            e.Fail("at", "expected a normalised time 0..1 (missing; or give \"atSeconds\")");
        AnimationEvent event;
        // Both forms end up as seconds into the pass: "at": 0.5 in a state of length 0.8 is stored
        // as 0.4.
        event.time = normalised ? e.FloatInRange("at", 0, 1) * state.length
                                : e.FloatInRange("atSeconds", 0, state.length);
        event.operation = e.String("call");
        if (event.operation.empty()) e.Fail("call", "expected the name of an operation (found \"\")");
        state.events.push_back(std::move(event));
    }
    // Stepping walks the events with a rising index and stops at the first one still ahead, and
    // ChangeState finds its starting event by binary search; both need this order. The stable sort
    // keeps file order among equal times.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void ReadCallbacks(const JsonArray& callbacks, AnimatorState& state, std::vector<std::string>& names) {
    for (JsonReader item : callbacks) {
        std::string name = item.AsString();
        if (name.empty()) item.FailHere("expected the name of a state callback (found \"\")");
        auto known = std::find(names.begin(), names.end(), name);
        // Taken before push_back, which may invalidate the iterator. For an unknown name it equals
        // the current size, the slot the name is about to fill: with two names known, a third gets
        // index 2.
        auto index = static_cast<std::uint16_t>(known - names.begin());
        if (known == names.end()) names.push_back(name);
        // A repeated index would run the same handlers twice in each phase.
        if (std::find(state.callbacks.begin(), state.callbacks.end(), index) != state.callbacks.end())
            item.FailHere("expected each callback once per state (found " + Quoted(name) + " twice)");
        state.callbacks.push_back(index);
    }
}

// `state` is an element of `layer.states`, so that vector must not grow during this call.
void ReadState(const JsonReader& node, AnimatorState& state, const AnimatorLayer& layer,
               const std::vector<AnimatorParameter>& parameters, std::vector<std::string>& callbackNames) {
    node.OnlyFields({"comment", "length", "loop", "speed", "interruptible", "rootMotion", "events",
                     "callbacks", "transitions"});
    // Read before the events, which depend on it. The positive minimum also matters when stepping,
    // where times are divided by the length.
    state.length = node.FloatAtLeast("length", kShortestLength);
    state.loop = node.BoolOr("loop", false);
    state.speed = node.Has("speed") ? node.FloatAtLeast("speed", 0) : 1.0f;
    state.interruptible = node.BoolOr("interruptible", true);
    if (node.Has("rootMotion")) ReadRootMotion(node.Object("rootMotion"), state);
    if (node.Has("events")) ReadEvents(node.Array("events"), state);
    if (node.Has("callbacks")) ReadCallbacks(node.Array("callbacks"), state, callbackNames);
    // File order is kept because it is the priority: the first transition found ready is taken.
    if (node.Has("transitions"))
        for (JsonReader t : node.Array("transitions"))
            state.transitions.push_back(ReadTransition(t, layer, parameters, false));
}

AnimatorLayer ReadLayer(const JsonReader& node, const std::vector<AnimatorParameter>& parameters,
                        std::vector<std::string>& callbackNames) {
    node.OnlyFields({"comment", "name", "defaultState", "states", "anyState"});
    AnimatorLayer layer;
    layer.name = node.String("name");
    JsonReader states = node.Object("states");
    std::vector<std::string> names = states.Keys();
    if (names.empty()) states.FailHere("expected at least one state");
    if (names.size() > kMostEntries) states.FailHere("expected at most 65535 states");
    // Names first, so a transition may lead to a state written further down.
    for (const std::string& name : names) {
        layer.states.emplace_back();
        layer.states.back().name = name;
    }
    // Every state exists by now, so the references handed to ReadState stay valid throughout the
    // loop.
    for (std::size_t i = 0; i < names.size(); ++i)
        ReadState(states.Object(names[i]), layer.states[i], layer, parameters, callbackNames);
    layer.defaultState = ReadStateName(node, "defaultState", layer);
    if (node.Has("anyState"))
        for (JsonReader t : node.Array("anyState"))
            layer.anyState.push_back(ReadTransition(t, layer, parameters, true));
    return layer;
}

}  // namespace

AnimatorGraph AnimatorGraph::FromJson(const JsonReader& reader) {
    reader.OnlyFields({"comment", "parameters", "layers"});
    AnimatorGraph graph;
    if (reader.Has("parameters")) {
        JsonReader parameters = reader.Object("parameters");
        std::vector<std::string> names = parameters.Keys();
        if (names.size() > kMostEntries) parameters.FailHere("expected at most 65535 parameters");
        // A parameter's position here is the index its conditions store, so the list must be
        // complete and its order fixed before any layer is read.
        for (const std::string& name : names)
            graph.parameters_.push_back(ReadParameter(name, parameters.Field(name)));
    }
    JsonArray layers = reader.Array("layers");
    if (layers.Empty()) layers.Reader().FailHere("expected at least one layer");
    for (JsonReader layer : layers) {
        AnimatorLayer read = ReadLayer(layer, graph.parameters_, graph.callbackNames_);
        // Checked before the layer is added; afterwards the search would find the layer itself.
        if (graph.FindLayer(read.name) >= 0)
            layer.Fail("name", "expected a name no other layer has (found " + Quoted(read.name) + " twice)");
        graph.layers_.push_back(std::move(read));
    }
    return graph;
}

}  // namespace dh
