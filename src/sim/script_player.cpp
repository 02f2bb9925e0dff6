#include "sim/script_player.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/key.h"
#include "platform/ui/ui_driver.h"
#include "sim/control_target.h"

namespace dh::sim {

namespace {
// Scripted pointers: taps and presses use pointer 0, the joystick pointer 1, drags from 2 on.
constexpr int kDragPointerBase = 2;
}  // namespace

void ScriptPlayer::Fail(const ScriptAction& a, const std::string& what) const {
    throw ScriptError(file_ + ": line " + std::to_string(a.line) + ": " + what);
}

void ScriptPlayer::ApplyDue(World& world, double now) {
    while (next_ < actions_.size() && actions_[next_].t <= now + 1e-9) Apply(world, actions_[next_++]);
    AdvanceDrags(world, now);
}

void ScriptPlayer::AdvanceDrags(World& world, double now) {
    for (const Drag& d : drags_) {
        float f = d.seconds > 0 ? static_cast<float>((now - d.startTime) / d.seconds) : 1.0f;
        f = std::clamp(f, 0.0f, 1.0f);
        InputSystem::Of(world).QueuePointerMove(d.pointerId, d.start + d.offset * f);
    }
    std::erase_if(drags_, [&](const Drag& d) { return now - d.startTime >= d.seconds; });
}

void ScriptPlayer::Apply(World& world, const ScriptAction& a) {
    Trace::Record r{{"action", a.name}};
    InputSystem& input = InputSystem::Of(world);
    try {
        switch (a.kind) {
            case ActionKind::Joystick:
                r["x"] = a.x;
                r["y"] = a.y;
                SetJoystickDeflection(world, {a.x, a.y});
                break;
            case ActionKind::Key:
                r["key"] = a.key;
                input.QueueKeyTap(*KeyFromName(a.key));  // checked when the script was read
                break;
            case ActionKind::AppPause:
                input.QueueApplicationPause(true);
                break;
            case ActionKind::AppResume:
                input.QueueApplicationPause(false);
                break;
            case ActionKind::Tap:
            case ActionKind::Press:
            case ActionKind::Release: {
                r["target"] = a.target;
                std::string path = ResolveControl(a.target);
                if (a.kind == ActionKind::Tap) TapControl(world, path);
                else if (a.kind == ActionKind::Press) PressControl(world, path);
                else ReleaseControl(world, path);
                break;
            }
            case ActionKind::Drag: {
                r["target"] = a.target;
                r["x"] = a.x;
                r["y"] = a.y;
                int pointer = kDragPointerBase + static_cast<int>(drags_.size());
                Vec2 start = ControlCentre(world, ResolveControl(a.target));
                input.QueuePointerDown(pointer, start);
                drags_.push_back({pointer, start, {a.x, a.y}, a.t, a.seconds});
                break;
            }
            case ActionKind::Debug:
                if (a.killAll) r["kill"] = "all";
                else r["kill"] = a.killIndex;
                if (!ApplyDebugAction(world, a)) Fail(a, "nothing to kill: the scene has no enemy roster");
                break;
        }
    } catch (const std::invalid_argument& e) {
        Fail(a, std::string("no control \"") + a.target + "\" (" + e.what() + ")");
    } catch (const std::logic_error& e) {
        Fail(a, std::string("cannot \"") + a.name + "\" here: " + e.what());
    }
    world.trace().Emit("input", r);
}

}  // namespace dh::sim
