/*
 * Turns object paths into pointer events on the world's InputSystem. Each path is looked up when
 * the call is made and its position is fixed then, so a control that moves before the next frame
 * can be missed. DragControl runs frames itself; the other functions only queue or compute, and
 * the caller has to step the world before anything happens.
 */
#include "platform/ui/ui_driver.h"

#include <stdexcept>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace dh {
namespace {

// Both lookups throw on failure, so callers may use the returned object's RectTransform without a
// null check.
SceneObject& FindControl(World& world, std::string_view path) {
    SceneObject* o = world.FindObject(path);
    if (!o) throw std::invalid_argument("no interface control \"" + std::string(path) + "\"");
    if (!o->GetComponent<RectTransform>())
        throw std::invalid_argument("\"" + std::string(path) + "\" has no RectTransform");
    return *o;
}

// Where a finger goes down on the control: a joystick's stick centre, else the rectangle's centre.
Vec2 PressPoint(World& world, std::string_view path) {
    SceneObject& o = FindControl(world, path);
    if (const Joystick* stick = o.GetComponent<Joystick>()) return stick->centre();
    return o.GetComponent<RectTransform>()->ScreenRect().center();
}

}  // namespace

Vec2 ControlCentre(World& world, std::string_view path) {
    return FindControl(world, path).GetComponent<RectTransform>()->ScreenRect().center();
}

void PressControl(World& world, std::string_view path, int pointerId) {
    InputSystem::Of(world).QueuePointerDown(pointerId, ControlCentre(world, path));
}

// The id must match the one that pressed. The default here is 0, while DragControl and
// HoldJoystick press with 1 by default, so pass their id to let go.
void ReleaseControl(World& world, std::string_view path, int pointerId) {
    InputSystem::Of(world).QueuePointerUp(pointerId, ControlCentre(world, path));
}

void TapControl(World& world, std::string_view path, int pointerId) {
    const Vec2 at = ControlCentre(world, path);
    InputSystem& input = InputSystem::Of(world);
    input.QueuePointerDown(pointerId, at);
    input.QueuePointerUp(pointerId, at);
}

void DragControl(World& world, std::string_view path, Vec2 offset, int frames, float dt, int pointerId) {
    const Vec2 from = PressPoint(world, path);
    InputSystem& input = InputSystem::Of(world);
    input.QueuePointerDown(pointerId, from);
    world.Step(dt);
    // Steps are measured from the start point, so rounding does not add up and the last one lands
    // on the full offset: 100 pixels in 4 frames gives 25, 50, 75, 100. With frames at 0 or below
    // only the press happens.
    for (int i = 1; i <= frames; ++i) {
        input.QueuePointerMove(pointerId,
                               from + offset * (static_cast<float>(i) / static_cast<float>(frames)));
        world.Step(dt);
    }
}

Vec2 JoystickOffset(World& world, std::string_view path, Vec2 deflection) {
    const Joystick* stick = FindControl(world, path).GetComponent<Joystick>();
    if (!stick) throw std::invalid_argument("\"" + std::string(path) + "\" is not a joystick");
    // Travel scales each axis on its own: with a travel of {80, 80}, a deflection of {0.5, -1}
    // becomes {40, -80} pixels.
    const Vec2 t = stick->travel();
    return {deflection.x * t.x, deflection.y * t.y};
}

void HoldJoystick(World& world, std::string_view path, Vec2 deflection, int pointerId) {
    const Vec2 offset = JoystickOffset(world, path, deflection);
    const Vec2 from = PressPoint(world, path);
    InputSystem& input = InputSystem::Of(world);
    // The press has to be queued before the move, because UiSystem ignores moves of a pointer that
    // is not down.
    input.QueuePointerDown(pointerId, from);
    input.QueuePointerMove(pointerId, from + offset);
}

void SetJoystickDeflection(World& world, Vec2 deflection, int pointerId) {
    Joystick* stick = world.FindObjectOfType<Joystick>();
    if (!stick) throw std::logic_error("the scene has no active on-screen joystick");
    InputSystem& input = InputSystem::Of(world);
    const Vec2 centre = stick->centre();
    // This reflects events already dispatched, not queued ones, so a second call before the next
    // frame queues another press.
    const bool heldByUs = UiSystem::Of(world).pressedControl(pointerId) == &stick->gameObject();
    if (deflection.x == 0 && deflection.y == 0) {
        input.QueuePointerUp(pointerId, centre);
        return;
    }
    const Vec2 t = stick->travel();
    if (!heldByUs) input.QueuePointerDown(pointerId, centre);
    input.QueuePointerMove(pointerId, centre + Vec2{deflection.x * t.x, deflection.y * t.y});
}

}  // namespace dh
