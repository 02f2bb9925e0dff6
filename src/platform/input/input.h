#pragma once
// Static access to the input of the frame being run, for component code written in the usual
// engine style (Input::GetKeyDown(Key::Escape), Input::GetAxisRaw("Horizontal")). It reads the
// current world of the calling thread (the one being stepped); with no world it reports nothing
// pressed and axes at 0.
// Code holding a World can use InputSystem::Of(world).state() instead.

#include <string_view>

#include "platform/input/input_state.h"
#include "platform/input/input_system.h"

namespace dh {

class Input {
  public:
    static bool GetKey(Key key) { return State() ? State()->GetKey(key) : false; }
    static bool GetKeyDown(Key key) { return State() ? State()->GetKeyDown(key) : false; }
    static bool GetKeyUp(Key key) { return State() ? State()->GetKeyUp(key) : false; }
    static bool anyKeyDown() { return State() ? State()->anyKeyDown() : false; }
    // Unknown names throw std::invalid_argument, with or without a world.
    static float GetAxis(std::string_view name) {
        Axis a = InputState::AxisNamed(name);
        return State() ? State()->axis(a) : 0.0f;
    }
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  private:
    static const InputState* State() {
        InputSystem* s = InputSystem::Current();
        return s ? &s->state() : nullptr;
    }
};

}  // namespace dh
