/*
 * Compares the animator's current layer 0 state with the one remembered from the previous frame
 * and emits a record when they differ. Start stores the first state without reporting it, so the
 * trace begins with the first real change.
 */
#include "player/player_state_trace.h"

#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace dh {

void PlayerStateTrace::Start() {
    if (!anim) anim = gameObject().GetComponent<Animator>();
    if (const Animator* a = anim.Get()) last_ = a->CurrentStateName(0);
}

// Runs after the animation step, so it sees this frame's transition.
void PlayerStateTrace::LateUpdate() {
    const Animator* a = anim.Get();
    if (!a) return;
    const std::string_view now = a->CurrentStateName(0);
    if (now == last_) return;
    Trace& trace = world().trace();
    if (trace.enabled()) trace.Emit("state", {{"object", gameObject().name()}, {"from", last_}, {"to", now}});
    // Updated even while tracing is off, so switching it on later does not report an old change.
    last_ = now;
}

}  // namespace dh
