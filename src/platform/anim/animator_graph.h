#pragma once
// An animation controller graph: named parameters, and layers of states joined by transitions.
// It is data (a JSON asset, format in docs/animation.md), checked in full when loaded and
// immutable afterwards, so any number of animators can share one graph.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace dh {

class JsonReader;

enum class ParameterType : std::uint8_t { Int, Float, Bool, Trigger };

std::string_view ParameterTypeName(ParameterType type);

// One parameter's value; only the member of its type is used (a trigger uses boolValue).
struct ParameterValue {
    std::int32_t intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    ParameterValue defaultValue;
};

enum class ConditionTest : std::uint8_t {
    IsTrue,      // bool
    IsFalse,     // bool
    TriggerSet,  // trigger
    Equals,      // int
    NotEquals,   // int
    Greater,     // int
    Less,        // int
    FloatGreater,
    FloatLess,
};

struct TransitionCondition {
    std::uint16_t parameter = 0;  // index into AnimatorGraph::parameters()
    ConditionTest test = ConditionTest::IsTrue;
    std::int32_t intOperand = 0;
    float floatOperand = 0;
};

struct AnimatorTransition {
    std::uint16_t target = 0;                     // state index within the layer
    std::vector<TransitionCondition> conditions;  // all must hold
    float exitTime = -1;                          // normalised time of the source state; negative: none
    // May leave a state marked not interruptible (any-state transitions only need it).
    bool canInterrupt = false;
    // An any-state transition may re-enter the state that is already current (restarting it).
    bool canTransitionToSelf = false;

    bool hasExitTime() const { return exitTime >= 0; }
};

// Calls the named operation on the animator's object when a pass reaches `time`.
struct AnimationEvent {
    float time = 0;  // seconds into the pass, 0..length
    std::string operation;
};

// Motion of the object while a state plays: `velocity` in the object's local space, in units per
// second of state time, between normalised times `from` and `to` of each pass.
struct StateRootMotion {
    Vec3 velocity;
    float from = 0;
    float to = 1;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
    // When false, any-state transitions leave it only if they are marked canInterrupt.
    bool interruptible = true;
    bool hasRootMotion = false;
    StateRootMotion rootMotion;
    std::vector<AnimationEvent> events;           // by time; file order among equal times
    std::vector<std::uint16_t> callbacks;         // indices into AnimatorGraph::callbackNames()
    std::vector<AnimatorTransition> transitions;  // in priority order
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  // examined before the current state's own
    std::uint16_t defaultState = 0;

    // Index of the state, or -1.
    int FindState(std::string_view stateName) const;
};

class AnimatorGraph {
  public:
    // Throws AssetError "<file>: <field>: <expected>" for anything malformed.
    static AnimatorGraph FromJson(const JsonReader& reader);
    static AnimatorGraph Parse(std::string_view jsonText, std::string file);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    // Every state callback name the graph uses, each once.
    const std::vector<std::string>& callbackNames() const { return callbackNames_; }

    // Indices, or -1 when absent. Linear scans over short lists; they never allocate.
    int FindParameter(std::string_view name) const;
    int FindLayer(std::string_view name) const;
    int FindCallback(std::string_view name) const;

  private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::vector<std::string> callbackNames_;
};

}  // namespace dh
