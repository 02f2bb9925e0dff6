#pragma once
// Drives controls by their object path ("Canvas/Pause Button") the way a finger would: the events
// are queued on the world's InputSystem at the centre of the control's screen rectangle and take
// effect in the next frame, after its fixed steps, through the real pointer path, so raycaster
// switches, interactable flags, controls lying on top and the drag threshold all apply. A path that
// names no object (or an object without a RectTransform) throws std::invalid_argument naming it.

#include <string_view>

#include "platform/math/vec.h"

namespace dh {

class World;

// The centre of the control's screen rectangle, in pixels.
Vec2 ControlCentre(World& world, std::string_view path);

void PressControl(World& world, std::string_view path, int pointerId = 0);
void ReleaseControl(World& world, std::string_view path, int pointerId = 0);
// Press and release at the centre within one frame: a click if the control gets the touch.
void TapControl(World& world, std::string_view path, int pointerId = 0);

// Presses at the control's centre (a joystick's stick centre), then moves the pointer by `offset` pixels in
// `frames` equal steps, running one frame of `dt` seconds after the press and after each step (frames + 1
// frames in all). The pointer stays down; let go with ReleaseControl.
void DragControl(World& world, std::string_view path, Vec2 offset, int frames, float dt, int pointerId = 1);

// Pixels from the joystick's centre that give `deflection` (each axis in [-1, 1]). Throws
// std::invalid_argument when the object has no Joystick.
Vec2 JoystickOffset(World& world, std::string_view path, Vec2 deflection);
// Presses the joystick at its stick centre and moves to `deflection`, from the next frame on. It stays
// held until ReleaseControl(world, path, pointerId).
void HoldJoystick(World& world, std::string_view path, Vec2 deflection, int pointerId = 1);

// Sets the scene's on-screen joystick (the first active one) to `deflection` from the next frame
// on, the way a thumb would: a press at the stick's centre and a move when it is not yet held by
// `pointerId`, a move when it is, a release for (0, 0). Throws std::logic_error when the scene has
// no active joystick.
void SetJoystickDeflection(World& world, Vec2 deflection, int pointerId = 1);

}  // namespace dh
