#include "enemies/state_machine.h"

#include <utility>

namespace dh {

// constinit where std::vector is constexpr; elsewhere (the WebAssembly library) an empty vector is
// still all zeros, which static storage holds before any code runs.
#ifdef __cpp_lib_constexpr_vector
constinit
#endif
    const StateMachine::TransitionList StateMachine::EmptyTransitions{};

void StateMachine::AddTransition(IState& from, IState& to, Predicate predicate) {
    _transitions[std::type_index(typeid(from))].emplace_back(to, std::move(predicate));
}

void StateMachine::AddAnyTransition(IState& state, Predicate predicate) {
    _anyTransitions.emplace_back(state, std::move(predicate));
}

void StateMachine::SetState(IState& state) {
    if (&state == _currentState) return;
    if (_currentState) _currentState->OnExit();
    _currentState = &state;
    const auto found = _transitions.find(std::type_index(typeid(state)));
    _currentTransitions = found != _transitions.end() ? &found->second : &EmptyTransitions;
    _currentState->OnEnter();
}

void StateMachine::Tick() {
    if (const Transition* t = GetTransition()) SetState(t->To());
    if (_currentState) _currentState->Tick();
}

const StateMachine::Transition* StateMachine::GetTransition() const {
    for (const Transition& t : _anyTransitions)
        if (t.Condition()()) return &t;
    for (const Transition& t : *_currentTransitions)
        if (t.Condition()()) return &t;
    return nullptr;
}

}  // namespace dh
