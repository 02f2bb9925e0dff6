#pragma once
// What a state machine state is: three operations and nothing else. States are plain objects
// owned by whoever made them; the machine only refers to them.

namespace dh {

class IState {
  public:
    virtual ~IState() = default;
    // Once per machine tick while current, after any state change of that tick.
    virtual void Tick() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace dh
