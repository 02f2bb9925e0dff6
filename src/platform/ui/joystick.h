#pragma once
// The on-screen stick. A press inside its region takes hold of it; while held, the pointer's
// offset from the stick's centre, divided by the travel (background radius times handleRange,
// per axis), is the deflection, kept within the unit circle and zeroed inside the dead zone. It
// feeds the input axes "Horizontal" and "Vertical" and drops back to 0 on release.
//
// Fixed: the centre is the background's centre. Floating: the centre jumps to where the press
// began (the background moves there while held, and back to its resting place on release), so
// this object's rectangle is the capture area and may be much larger than the background. One
// pointer holds the stick at a time; other pointers pressing it are ignored. The handle shows the
// deflection times the travel, pulled in so that it never leaves the background's circle.

#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace dh {

enum class JoystickMode { Fixed, Floating };

class Joystick : public Component, public PointerHandler {
  public:
    JoystickMode mode = JoystickMode::Fixed;
    float handleRange = 1;
    float deadZone = 0;
    bool feedsInputAxes = true;
    Ref<RectTransform> background;  // the stick's circle; this object's rectangle when empty
    Ref<RectTransform> handle;      // moved to show the deflection (a child centred in the background)

    Vec2 deflection() const { return deflection_; }
    float Horizontal() const { return deflection_.x; }
    float Vertical() const { return deflection_.y; }
    bool held() const { return pointerId_ >= 0; }
    // Centre and travel in screen pixels (those of the current hold while held).
    Vec2 centre() const;
    Vec2 travel() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerMove(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDestroy() override;

  private:
    const RectTransform* backgroundRect() const;
    void Follow(Vec2 screen);
    void SetDeflection(Vec2 d);
    // A handle offset (screen pixels) shortened so a handle of that size stays inside the background.
    Vec2 KeepInsideBackground(Vec2 offset, Vec2 handleSize) const;

    int pointerId_ = -1;
    Vec2 deflection_;
    Vec2 heldCentre_, heldTravel_;  // fixed for the length of a hold
    Vec2 restingBackgroundPosition_;
};

}  // namespace dh
