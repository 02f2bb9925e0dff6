#pragma once
// Keyboard and gamepad play for the desktop: each key works the on-screen control a thumb would,
// through the real pointer path, so the game sees the same touches on every platform.
//   WASD or arrows    the joystick          J / pad A        attack
//   K / pad X         kick                  L, Space / pad B, RB   defence while held
//   Escape / Start    pause, or resume when paused
// Losing focus or being minimised in a battle raises the app-pause notice and opens the pause panel.

#include "platform/math/vec.h"
#include "platform/window/glfw_window.h"

namespace dh {

class World;

class DesktopControls {
  public:
    void OnKey(World& world, int glfwKey, bool down);
    void OnFocus(World& world, bool focused);
    // Once per frame, before the world steps: the stick from the keys and the pad.
    void Apply(World& world, const GamepadSnapshot& pad);

  private:
    void Tap(World& world, const char* control);
    void Defence(World& world, bool hold);
    void TogglePause(World& world);

    bool left_ = false, right_ = false, up_ = false, down_ = false;
    bool keyDefence_ = false, padDefence_ = false, defending_ = false;
    bool padAttack_ = false, padKick_ = false, padPause_ = false;
    Vec2 stick_{};
    bool hadFocus_ = false, focused_ = true;
};

}  // namespace dh
