/*
 * Keeps one object's live state for a shared, read-only AnimatorGraph: a value per parameter and a
 * cursor per layer. values_ and layers_ run parallel to the graph's own lists, so Bind rebuilds
 * them whenever the graph changes, and an index is good only for the bind it was found under. A
 * graph given by asset name is bound on first use, which is why the public calls go through
 * Graph(). Unknown names warn once and otherwise have no effect.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <utility>

#include "platform/anim/animation_system.h"
#include "platform/anim/animator_graph_asset.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace dh {

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) {
    Bind(std::move(graph));
}

// Only the name is kept; loading needs the world's assets, so it waits for the first Graph() call.
Animator::Animator(std::string graphAsset) : assetName_(std::move(graphAsset)) {}

void Animator::Awake() {
    // Binding comes first, so a named graph's values and cursors exist before the animation system
    // knows of this animator.
    Graph();
    AnimationSystem::Of(world()).Add(*this);
}

void Animator::SetGraph(std::shared_ptr<const AnimatorGraph> graph) {
    // Without this, setting an empty graph would make the next Graph() call load the old named one
    // again.
    assetName_.clear();
    Bind(std::move(graph));
}

const AnimatorGraph* Animator::graph() const {
    return Graph();
}

const AnimatorGraph* Animator::Graph() const {
    // Logically const: a named graph is the same graph whenever it is bound.
    if (!graph_ && !assetName_.empty())
        const_cast<Animator*>(this)->Bind(LoadAnimatorGraph(world().assets(), assetName_));
    return graph_.get();
}

void Animator::Bind(std::shared_ptr<const AnimatorGraph> graph) {
    // Only the graph a step began with is in use by it; later swaps within the step are not.
    if (stepping_ && !stepGraph_) stepGraph_ = graph_;
    graph_ = std::move(graph);
    // Marks every index remembered in a ParameterKey as out of date.
    ++binds_;
    // A bind starts from scratch: parameters return to their defaults and layers to their default
    // states, even if the same graph is given again.
    values_.clear();
    layers_.clear();
    if (graph_) {
        for (const AnimatorParameter& p : graph_->parameters()) values_.push_back(p.defaultValue);
        for (const AnimatorLayer& layer : graph_->layers()) {
            LayerCursor cursor;
            cursor.state = layer.defaultState;
            layers_.push_back(cursor);
        }
    }
    // Handlers outlive a graph swap, but their callback index belongs to one graph and is looked
    // up again; -1 means this graph has no such callback.
    for (auto& handler : handlers_) handler->callback = graph_ ? graph_->FindCallback(handler->name) : -1;
}

// --- parameters ---

int Animator::ParameterIndex(std::string_view name, ParameterType type, bool triggerAsBool) const {
    // Turns a name into an index into values_. The result is -1 without a graph, silently, and for
    // an unknown name or a wrong type, with a warning the first time.
    const AnimatorGraph* graph = Graph();
    if (!graph) return -1;
    int index = graph->FindParameter(name);
    if (index < 0) {
        if (FirstWarning("parameter", name)) Warn("no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    ParameterType actual = graph->parameters()[static_cast<std::size_t>(index)].type;
    // Triggers are stored as bools, and GetBool asks for this exception to read them. SetBool does
    // not, so setting a trigger through it is refused.
    if (actual == type || (triggerAsBool && type == ParameterType::Bool && actual == ParameterType::Trigger))
        return index;
    if (FirstWarning("parameter type", name))
        Warn("parameter \"" + std::string(name) + "\" is a " + std::string(ParameterTypeName(actual)) +
             ", not a " + std::string(ParameterTypeName(type)));
    return -1;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
    if (int i = ParameterIndex(name, ParameterType::Int); i >= 0)
        Assign(values_[static_cast<std::size_t>(i)].intValue, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParameterIndex(name, ParameterType::Float); i >= 0)
        Assign(values_[static_cast<std::size_t>(i)].floatValue, value);
}

void Animator::SetFloat(ParameterKey& key, float value) {
    Graph();  // binds a named graph first, so the bind count is the one to remember
    // The name is looked up again only when the key is used with another animator or after a new
    // bind. A failed lookup is remembered as well, so a missing parameter costs one search per
    // bind, not one per call.
    if (key.animator_ != id() || key.binds_ != binds_) {
        key.index_ = ParameterIndex(key.name_, ParameterType::Float);
        key.animator_ = id();
        key.binds_ = binds_;
    }
    if (key.index_ >= 0) Assign(values_[static_cast<std::size_t>(key.index_)].floatValue, value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, ParameterType::Bool); i >= 0)
        Assign(values_[static_cast<std::size_t>(i)].boolValue, value);
}

void Animator::SetTrigger(std::string_view name) {
    // Sets the trigger's stored bool, which GetBool then reads as true until something clears it.
    if (int i = ParameterIndex(name, ParameterType::Trigger); i >= 0)
        Assign(values_[static_cast<std::size_t>(i)].boolValue, true);
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name, ParameterType::Trigger); i >= 0)
        Assign(values_[static_cast<std::size_t>(i)].boolValue, false);
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    // A missing or mistyped parameter reads as 0, which cannot be told from a real 0; HasParameter
    // can tell whether the name exists.
    int i = ParameterIndex(name, ParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].intValue : 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, ParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].floatValue : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, ParameterType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].boolValue;
}

bool Animator::HasParameter(std::string_view name) const {
    const AnimatorGraph* graph = Graph();
    // Neither warns nor checks the type, so it suits probing for optional parameters.
    return graph && graph->FindParameter(name) >= 0;
}

// --- states ---

int Animator::layerCount() const {
    // Called for its binding: before it, layers_ is still empty for a graph given by name.
    Graph();
    return static_cast<int>(layers_.size());
}

const Animator::LayerCursor* Animator::Cursor(int layer) const {
    // A non-null cursor proves that graph_ is bound and the layer is in range, so the callers
    // below index graph_->layers() without checking again.
    if (!Graph() || layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return nullptr;
    return &layers_[static_cast<std::size_t>(layer)];
}

std::string_view Animator::CurrentStateName(int layer) const {
    const LayerCursor* cursor = Cursor(layer);
    if (!cursor) return {};
    return graph_->layers()[static_cast<std::size_t>(layer)].states[cursor->state].name;
}

bool Animator::IsInState(int layer, std::string_view state) const {
    const LayerCursor* cursor = Cursor(layer);
    // The cursor test matters for an empty state name, which would otherwise equal the empty name
    // returned for a bad layer.
    return cursor && CurrentStateName(layer) == state;
}

float Animator::CurrentStateLength(int layer) const {
    const LayerCursor* cursor = Cursor(layer);
    if (!cursor) return 0;
    return LengthAtRate(graph_->layers()[static_cast<std::size_t>(layer)].states[cursor->state]);
}

float Animator::NormalizedTime(int layer) const {
    const LayerCursor* cursor = Cursor(layer);
    if (!cursor) return 0;
    return Normalized(graph_->layers()[static_cast<std::size_t>(layer)].states[cursor->state], *cursor);
}

float Animator::Rate(const AnimatorState& state) const {
    return state.speed * speed_;
}

float Animator::LengthAtRate(const AnimatorState& state) const {
    float rate = Rate(state);
    // A 3 s state at speed 1.5 on an animator at speed 2 has rate 3 and lasts 1 s. A rate of zero
    // or below gives the plain length, which avoids dividing by zero.
    return rate > 0 ? state.length / rate : state.length;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorGraph* graph = Graph();
    if (!graph) return;
    const auto& layers = graph->layers();
    // A negative layer searches them all, and the first one that has the state wins. With three
    // layers, layer 1 searches only itself; layer 5 gives the range 5 to 3, so the loop is skipped
    // and the warning follows.
    const std::size_t first = layer < 0 ? 0 : static_cast<std::size_t>(layer);
    const std::size_t last = layer < 0 ? layers.size() : std::min(first + 1, layers.size());
    for (std::size_t i = first; i < last; ++i) {
        int index = layers[i].FindState(state);
        if (index < 0) continue;
        // A negative start time counts as the beginning of the state.
        ChangeState(i, static_cast<std::uint16_t>(index), std::max(0.0f, normalizedTime));
        return;
    }
    if (FirstWarning("state", state)) Warn("no state \"" + std::string(state) + "\" to play");
}

// --- callbacks ---

void Animator::AddStateCallback(std::string_view name, StateCallbacks callbacks, const Component* owner) {
    auto handler = std::make_unique<Handler>();
    handler->name = std::string(name);
    handler->callbacks = std::move(callbacks);
    handler->owner = ComponentRef(owner);
    // The reference is empty both when no owner was given and when the owner is gone; this flag
    // tells the two apart.
    handler->owned = owner != nullptr;
    // Graph() may bind right here, and Bind updates only handlers already in the list, so this one
    // has to find its own index.
    handler->callback = Graph() ? graph_->FindCallback(name) : -1;
    handlers_.push_back(std::move(handler));
}

// --- warnings ---

bool Animator::FirstWarning(std::string_view kind, std::string_view name) const {
    // Kind and name are matched together, so a name can warn once as a missing parameter and again
    // as a missing state. Bind does not clear the list, so a name already warned about stays quiet
    // under the next graph.
    for (const Warning& w : warned_)
        if (w.kind == kind && w.name == name) return false;
    warned_.push_back({kind, std::string(name)});
    return true;
}

void Animator::Warn(std::string_view text) const {
    world().log().Warning("Animator on \"" + gameObject().name() + "\": " + std::string(text));
}

}  // namespace dh
