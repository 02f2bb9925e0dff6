/*
 * Turns key events, focus changes and a gamepad snapshot into pointer actions on named on-screen
 * controls. OnKey taps attack, kick and pause at once but only records held directions and
 * defence; Apply merges those with the pad once per frame and moves the stick or defence. Both
 * remember what was last sent, so pointer actions go out only on a change. Tap, defence and stick
 * each have their own pointer, which lets them overlap.
 */
#include "desktop_controls.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_driver.h"
#include "scenes/control_names.h"

namespace dh {

namespace {

// Fingers of their own, apart from the mouse (0).
constexpr int kTapPointer = 5;
constexpr int kDefencePointer = 6;
constexpr int kStickPointer = 7;

// The control's object when it is on screen now.
const SceneObject* Shown(World& world, std::string_view control) {
    const std::string path = ControlPath(control);
    const SceneObject* o = path.empty() ? nullptr : world.FindObject(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}

}  // namespace

void DesktopControls::Tap(World& world, const char* control) {
    if (Shown(world, control)) TapControl(world, ControlPath(control), kTapPointer);
}

void DesktopControls::Defence(World& world, bool hold) {
    if (hold == defending_) return;
    // `defending_` stays false here, so with the key still held Apply tries again each frame and
    // the press starts once the button shows.
    if (hold && !Shown(world, "defence")) return;
    const std::string path = ControlPath("defence");
    // Only a release can find the button gone, for instance after a scene change. There is nothing
    // left to release, so just the flag is cleared.
    if (!world.FindObject(path)) {
        defending_ = false;
        return;
    }
    // The release does not ask whether the button is visible: one that was hidden while held must
    // still get it.
    hold ? PressControl(world, path, kDefencePointer) : ReleaseControl(world, path, kDefencePointer);
    defending_ = hold;
}

void DesktopControls::TogglePause(World& world) {
    // Whether the game is paused is read from the screen, so no flag here can fall out of step
    // with it.
    if (Shown(world, "resume"))
        Tap(world, "resume");
    else
        Tap(world, "pause");
}

void DesktopControls::OnKey(World& world, int key, bool down) {
    switch (key) {
        case GLFW_KEY_A:
        case GLFW_KEY_LEFT:
            left_ = down;
            break;
        case GLFW_KEY_D:
        case GLFW_KEY_RIGHT:
            right_ = down;
            break;
        case GLFW_KEY_W:
        case GLFW_KEY_UP:
            up_ = down;
            break;
        case GLFW_KEY_S:
        case GLFW_KEY_DOWN:
            down_ = down;
            break;
        case GLFW_KEY_J:
            if (down) Tap(world, "attack");
            break;
        case GLFW_KEY_K:
            if (down) Tap(world, "kick");
            break;
        case GLFW_KEY_L:
        case GLFW_KEY_SPACE:
            keyDefence_ = down;
            break;
        case GLFW_KEY_ESCAPE:
            if (down) TogglePause(world);
            break;
        default:
            break;
    }
}

void DesktopControls::OnFocus(World& world, bool focused) {
    // A display without a window manager may report the focus as lost before it was ever given;
    // only a window the player has had in front counts as going to the background.
    if (focused) hadFocus_ = true;
    // Losing focus and being minimised both arrive here; the second report finds no change and is
    // dropped.
    if (!hadFocus_ || focused == focused_) return;
    focused_ = focused;
    InputSystem::Of(world).QueueApplicationPause(!focused);
    if (!focused) {
        // Held keys are forgotten, and the next Apply centres the stick and lets go of defence to
        // match.
        left_ = right_ = up_ = down_ = keyDefence_ = false;
        Tap(world, "pause");  // only while the battle's pause button shows
    }
}

void DesktopControls::Apply(World& world, const GamepadSnapshot& pad) {
    Vec2 d{static_cast<float>(right_) - static_cast<float>(left_),
           static_cast<float>(up_) - static_cast<float>(down_)};
    // Right and up together give (1, 1) with length 1.414, scaled to about (0.707, 0.707), so
    // diagonals are no stronger than straight moves.
    if (const float len = std::hypot(d.x, d.y); len > 1) d = d * (1 / len);
    // Past the dead zone of 0.2 the pad replaces the keys altogether, with its value unscaled.
    if (pad.connected && std::hypot(pad.leftStick.x, pad.leftStick.y) > 0.2f) d = pad.leftStick;
    if (std::abs(d.x - stick_.x) > 1e-3f || std::abs(d.y - stick_.y) > 1e-3f) {
        const Joystick* stick = world.FindObjectOfType<Joystick>();
        if (stick) SetJoystickDeflection(world, d, kStickPointer);
        // Without a joystick zero is remembered, so a direction still held counts as a change and
        // is sent when one appears.
        stick_ = stick ? d : Vec2{};
    }
    if (pad.connected) {
        // Compared with the previous frame's state, so a button held for 30 frames taps once.
        if (pad.attack && !padAttack_) Tap(world, "attack");
        if (pad.kick && !padKick_) Tap(world, "kick");
        if (pad.pause && !padPause_) TogglePause(world);
        padAttack_ = pad.attack, padKick_ = pad.kick, padPause_ = pad.pause, padDefence_ = pad.defence;
    }
    Defence(world, keyDefence_ || padDefence_);
}

}  // namespace dh
