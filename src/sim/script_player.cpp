#include "sim/script_player.h"

#include "platform/core/world.h"

namespace dh::sim {

void ScriptPlayer::ApplyDue(World& world, double now) {
    while (next_ < actions_.size() && actions_[next_].t <= now + 1e-9) Apply(world, actions_[next_++]);
}

void ScriptPlayer::Apply(World& world, const ScriptAction& a) {
    Trace::Record r{{"action", a.name}};
    switch (a.kind) {
        case ActionKind::Joystick:
            r["x"] = a.x;
            r["y"] = a.y;
            break;
        case ActionKind::Key:
            r["key"] = a.key;
            break;
        case ActionKind::AppPause:
            world.NotifyApplicationPause(true);
            break;
        case ActionKind::AppResume:
            world.NotifyApplicationPause(false);
            break;
        case ActionKind::Tap:
        case ActionKind::Press:
        case ActionKind::Release:
            r["target"] = a.target;
            break;
        case ActionKind::Drag:
            r["target"] = a.target;
            r["x"] = a.x;
            r["y"] = a.y;
            break;
        case ActionKind::Debug:
            if (a.killAll) r["kill"] = "all";
            else r["kill"] = a.killIndex;
            break;
    }
    world.trace().Emit("input", r);
}

}  // namespace dh::sim
