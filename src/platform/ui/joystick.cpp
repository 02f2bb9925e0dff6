/*
 * Turns one pointer's position into a stick deflection, shows it on the handle and passes it to
 * the input axes. A press records the centre and travel, and later moves are measured against
 * those records through Follow. Follow, release and destruction all end in SetDeflection, the one
 * place that writes the deflection, the handle and the axes.
 */
#include "platform/ui/joystick.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_system.h"

namespace dh {

const RectTransform* Joystick::backgroundRect() const {
    if (const RectTransform* bg = background.Get()) return bg;
    return gameObject().GetComponent<RectTransform>();
}

Vec2 Joystick::centre() const {
    if (held()) return heldCentre_;
    const RectTransform* bg = backgroundRect();
    return bg ? bg->ScreenRect().center() : Vec2{};
}

Vec2 Joystick::travel() const {
    if (held()) return heldTravel_;
    const RectTransform* bg = backgroundRect();
    if (!bg) return {};
    return bg->ScreenRect().size() * (0.5f * handleRange);
}

void Joystick::OnPointerDown(const PointerEventData& e) {
    if (held()) return;
    // Centre and travel are taken before pointerId_ is set, because once held() is true both
    // getters return the stored values, which would still be those of an earlier hold.
    heldCentre_ = mode == JoystickMode::Floating ? e.position : centre();
    heldTravel_ = travel();
    pointerId_ = e.pointerId;
    if (mode == JoystickMode::Floating) {
        if (RectTransform* bg = background.Get()) {
            // Move the background so its centre lies under the press.
            restingBackgroundPosition_ = bg->anchoredPosition;
            const UiPlacement p = PlaceObject(bg->gameObject(), UiSystem::Of(world()).screenSize());
            const Vec2 offset = e.position - bg->ScreenRect().center();
            // The offset is in screen pixels but anchoredPosition is in parent units: 30 pixels at
            // a parent scale of 1.5 move it by 20. A zero scale leaves the background where it is.
            if (p.parentScale.x != 0 && p.parentScale.y != 0)
                bg->anchoredPosition =
                    bg->anchoredPosition + Vec2{offset.x / p.parentScale.x, offset.y / p.parentScale.y};
        }
    }
    Follow(e.position);
}

void Joystick::OnPointerMove(const PointerEventData& e) {
    if (e.pointerId == pointerId_) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    pointerId_ = -1;
    if (mode == JoystickMode::Floating)
        if (RectTransform* bg = background.Get()) bg->anchoredPosition = restingBackgroundPosition_;
    SetDeflection({0, 0});
}

void Joystick::OnDestroy() {
    if (held()) SetDeflection({0, 0});
}

void Joystick::Follow(Vec2 screen) {
    const Vec2 t = travel();
    // A missing or flat background gives no travel to divide by, so the stick reads as centred.
    if (t.x <= 0 || t.y <= 0) return SetDeflection({0, 0});
    const Vec2 offset = screen - centre();
    Vec2 d{offset.x / t.x, offset.y / t.y};
    const float length = d.Length();
    // With travel 50 on both axes, an offset of (60, 80) gives (1.2, 1.6), length 2, and is cut to
    // (0.6, 0.8). Deflection beyond the dead zone is not rescaled, so it starts at the dead zone's
    // size rather than at 0.
    if (length <= deadZone)
        d = {0, 0};
    else if (length > 1)
        d = d * (1.0f / length);
    SetDeflection(d);
}

Vec2 Joystick::KeepInsideBackground(Vec2 offset, Vec2 handleSize) const {
    const RectTransform* bg = backgroundRect();
    if (!bg) return offset;
    // A background 200 wide and high with a handle of 80 leaves 60 pixels of room. A handle larger
    // than the background gets a limit of 0 and stays centred.
    const Vec2 room = (bg->ScreenRect().size() - handleSize) * 0.5f;
    const float limit = std::max(0.0f, std::min(room.x, room.y));
    const float length = offset.Length();
    return length > limit ? offset * (limit / length) : offset;
}

void Joystick::SetDeflection(Vec2 d) {
    deflection_ = d;
    if (RectTransform* h = handle.Get()) {
        const UiPlacement p = PlaceObject(h->gameObject(), UiSystem::Of(world()).screenSize());
        const Vec2 t = travel();
        const Vec2 shown = KeepInsideBackground(Vec2{d.x * t.x, d.y * t.y}, p.SurfaceRect().size());
        h->anchoredPosition = {p.parentScale.x != 0 ? shown.x / p.parentScale.x : 0,
                               p.parentScale.y != 0 ? shown.y / p.parentScale.y : 0};
    }
    if (feedsInputAxes) {
        InputState& input = InputSystem::Of(world()).state();
        input.SetVirtualAxis(Axis::Horizontal, d.x);
        input.SetVirtualAxis(Axis::Vertical, d.y);
    }
}

}  // namespace dh
