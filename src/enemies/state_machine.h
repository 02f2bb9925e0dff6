#pragma once
// A small finite-state machine. Each tick it takes at most one transition (any-transitions first,
// then the current state's own, each in the order added), runs the old state's OnExit and the new
// one's OnEnter, then ticks the current state.
//
// Transitions are keyed by the concrete class of their source state, so every object of one state
// class shares one list. The current list is that very list (not a copy): a transition added for
// the current state's class takes effect on the next tick. A class with no transitions when its
// state is entered gets the one shared empty list until the next change. A tick allocates nothing.

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "enemies/i_state.h"

namespace dh {

class StateMachine {
  public:
    using Predicate = std::function<bool()>;

    // None until the first state change. Read by the owner (its state label).
    IState* _currentState = nullptr;

    StateMachine() = default;
    // The current list points into this machine's own map.
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    void AddTransition(IState& from, IState& to, Predicate predicate);
    void AddAnyTransition(IState& state, Predicate predicate);
    // Entering the current state again does nothing (no OnExit, no OnEnter).
    void SetState(IState& state);
    void Tick();

  private:
    class Transition {
      public:
        Transition(IState& to, Predicate condition) : condition_(std::move(condition)), to_(&to) {}
        const Predicate& Condition() const { return condition_; }
        IState& To() const { return *to_; }

      private:
        Predicate condition_;
        IState* to_;
    };
    using TransitionList = std::vector<Transition>;

    // The first transition whose condition holds, or null.
    const Transition* GetTransition() const;

    // A node-based map: the current list keeps its address while other classes are added.
    std::map<std::type_index, TransitionList> _transitions;
    const TransitionList* _currentTransitions = &EmptyTransitions;
    TransitionList _anyTransitions;

    // Shared by every machine and never added to, so a state change never allocates.
    static const TransitionList EmptyTransitions;
};

}  // namespace dh
