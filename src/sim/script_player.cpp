/*
 * Plays a list of timed actions against the world, mostly as queued pointer, key and pause input.
 * ApplyDue expects times that do not go back: it runs the actions that have come due and then
 * moves the drags in progress, which may last beyond the frame they began in. Apply finds what the
 * action works on, emits the record and acts; logic errors raised on the way come back as a
 * ScriptError with the action's line.
 */
#include "sim/script_player.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/key.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "sim/control_target.h"

namespace dh::sim {

namespace {
// Scripted pointers: taps and presses use pointer 0, the joystick pointer 1, drags from 2 on.
constexpr int kTapPointer = 0;
constexpr int kJoystickPointer = 1;
constexpr int kDragPointerBase = 2;
}  // namespace

void ScriptPlayer::Fail(const ScriptAction& a, const std::string& what) const {
    throw ScriptError(file_ + ": line " + std::to_string(a.line) + ": " + what);
}

// Needs actions_ sorted by t, since it stops at the first one not yet due. The 1e-9 covers
// rounding in the clock: at 0.9999999999 an action for 1.0 runs now, not a frame later. next_
// moves on before Apply runs, so an action that throws is not tried again.
void ScriptPlayer::ApplyDue(World& world, double now) {
    while (next_ < actions_.size() && actions_[next_].t <= now + 1e-9) Apply(world, actions_[next_++]);
    AdvanceDrags(world, now);
}

void ScriptPlayer::AdvanceDrags(World& world, double now) {
    for (const Drag& d : drags_) {
        // The position follows from the time elapsed, not from the number of frames: a 0.2 second
        // drag of 100 pixels begun at 1.0 stands at 25 when now is 1.05. The clamp also covers a
        // start that lies just ahead of now, which the slack in ApplyDue allows.
        float f = d.seconds > 0 ? static_cast<float>((now - d.startTime) / d.seconds) : 1.0f;
        f = std::clamp(f, 0.0f, 1.0f);
        InputSystem::Of(world).QueuePointerMove(d.pointerId, d.start + d.offset * f);
    }
    // Finished drags go only after their move is queued, so the last move lands on the full
    // offset.
    std::erase_if(drags_, [&](const Drag& d) { return now - d.startTime >= d.seconds; });
}

// Each case first finds what the action works on (which may fail), then writes the input record,
// then acts: the record always comes before the events the action causes.
void ScriptPlayer::Apply(World& world, const ScriptAction& a) {
    Trace::Record r{{"action", a.name}};
    InputSystem& input = InputSystem::Of(world);
    auto record = [&] { world.trace().Emit("input", r); };
    // std::invalid_argument and std::out_of_range both derive from std::logic_error, so their
    // handlers have to stand before its own. Exceptions of other families pass through without a
    // script line.
    try {
        switch (a.kind) {
            case ActionKind::Joystick: {
                r["x"] = a.x;
                r["y"] = a.y;
                const Joystick* stick = world.FindObjectOfType<Joystick>();
                if (!stick) throw std::logic_error("the scene has no active on-screen joystick");
                // A stick that is already held is reported without a hit test, which is made only
                // for a fresh press; centring a stick that this pointer does not hold reaches
                // nothing.
                if (UiSystem::Of(world).pressedControl(kJoystickPointer) == &stick->gameObject()) {
                    r["reached"] = stick->gameObject().Path();
                } else if (a.x == 0 && a.y == 0) {
                    r["reached"] = nullptr;
                    r["note"] = "no control is held";
                } else {
                    NoteTouch(world, stick->centre(), r);  // its canvas may not take touches yet
                }
                record();
                SetJoystickDeflection(world, {a.x, a.y}, kJoystickPointer);
                break;
            }
            case ActionKind::Key:
                r["key"] = a.key;
                record();
                input.QueueKeyTap(*KeyFromName(a.key));  // checked when the script was read
                break;
            case ActionKind::AppPause:
            case ActionKind::AppResume:
                record();
                input.QueueApplicationPause(a.kind == ActionKind::AppPause);
                break;
            case ActionKind::Tap:
            case ActionKind::Press: {
                r["target"] = a.target;
                const Vec2 at = ControlCentre(world, ResolveControl(a.target));
                NoteTouch(world, at, r);
                record();
                input.QueuePointerDown(kTapPointer, at);
                // A press leaves the pointer down; a later release lifts the same pointer 0.
                if (a.kind == ActionKind::Tap) input.QueuePointerUp(kTapPointer, at);
                break;
            }
            case ActionKind::Release: {
                r["target"] = a.target;
                const Vec2 at = ControlCentre(world, ResolveControl(a.target));
                // A release goes to whatever the press is holding, wherever the finger lifts.
                if (const SceneObject* held = UiSystem::Of(world).pressedControl(kTapPointer)) {
                    r["reached"] = held->Path();
                } else {
                    r["reached"] = nullptr;
                    r["note"] = "no control is held";
                }
                record();
                input.QueuePointerUp(kTapPointer, at);
                break;
            }
            case ActionKind::Drag: {
                r["target"] = a.target;
                r["x"] = a.x;
                r["y"] = a.y;
                const Vec2 start = ControlCentre(world, ResolveControl(a.target));
                NoteTouch(world, start, r);
                record();
                const int pointer = kDragPointerBase + static_cast<int>(drags_.size());
                input.QueuePointerDown(pointer, start);
                // Timed from the scripted a.t, not from now, so a frame that starts late does not
                // lengthen the drag.
                drags_.push_back({pointer, start, {a.x, a.y}, a.t, a.seconds});
                break;
            }
            case ActionKind::Slider: {
                // A tap at the point of the slider's track that stands for the value, as a finger would.
                r["target"] = a.target;
                r["value"] = a.value;
                const std::string path = ResolveControl(a.target);
                const SceneObject* o = world.FindObject(path);
                if (!o) throw std::invalid_argument("not in the scene");
                const Slider* slider = o->GetComponent<Slider>();
                const RectTransform* rt = o->GetComponent<RectTransform>();
                if (!slider || !rt) throw std::logic_error("\"" + path + "\" is not a slider");
                const float span = slider->maxValue() - slider->minValue();
                // For a range of 0 to 10 and a track 200 wide, 2.5 gives 0.25 and a tap 50 from
                // the left; 12 is clamped to 1 and taps at 199.99. A slider with no range is
                // tapped at its left edge.
                const float f =
                    span > 0 ? std::clamp((a.value - slider->minValue()) / span, 0.0f, 1.0f) : 0.0f;
                const Rect rect = rt->ScreenRect();
                // The right edge itself lies outside the rectangle.
                const Vec2 at{rect.x + std::min(rect.width * f, rect.width - 0.01f), rect.center().y};
                NoteTouch(world, at, r);
                record();
                input.QueuePointerDown(kTapPointer, at);
                input.QueuePointerUp(kTapPointer, at);
                break;
            }
            case ActionKind::Debug: {
                if (a.killAll)
                    r["kill"] = "all";
                else
                    r["kill"] = a.killIndex;
                const std::vector<Ref<Enemy>> targets = DebugKillTargets(a);
                r["enemies"] = targets.size();
                record();
                // Works on the enemies directly rather than through queued input, so the damage is
                // dealt inside this call.
                StrikeKillingBlows(targets);
                break;
            }
        }
    } catch (const std::invalid_argument& e) {
        Fail(a, std::string("no control \"") + a.target + "\" (" + e.what() + ")");
    } catch (const std::out_of_range& e) {
        Fail(a, std::string("cannot \"") + a.name + "\" here: " + e.what());
    } catch (const std::logic_error& e) {
        Fail(a, a.kind == ActionKind::Debug ? std::string(e.what())
                                            : std::string("cannot \"") + a.name + "\" here: " + e.what());
    }
}

}  // namespace dh::sim
