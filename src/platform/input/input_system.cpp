#include "platform/input/input_system.h"

#include <utility>

#include "platform/core/world.h"

namespace dh {

InputSystem::InputSystem() {
    // Room for a busy frame of touches, so steady play never grows the queues.
    pending_.reserve(128);
    applying_.reserve(128);
}

InputSystem* InputSystem::Current() {
    World* world = World::Current();
    return world ? world->GetSystem<InputSystem>() : nullptr;
}

InputSystem& InputSystem::Of(World& world) {
    if (auto* s = world.GetSystem<InputSystem>()) return *s;
    return world.AddSystem<InputSystem>();
}

void InputSystem::BeginFrame(World& world) {
    const int64_t frame = world.time().frameCount();
    if (frame == appliedFrame_) return;
    // Recorded before the loop, so a nested call in the same frame returns at once instead of
    // swapping the queues during iteration.
    appliedFrame_ = frame;
    state_.BeginFrame();
    // Swap first: pause handlers may queue more input, which then waits for the next frame.
    std::swap(pending_, applying_);
    for (const Queued& q : applying_) {
        switch (q.kind) {
            case Kind::KeyDown:
                state_.ApplyKey(q.key, true);
                break;
            case Kind::KeyUp:
                state_.ApplyKey(q.key, false);
                break;
            case Kind::Pointer:
                state_.AddPointer(q.pointer);
                break;
            case Kind::ApplicationPause:
                world.NotifyApplicationPause(q.paused);
                break;
            case Kind::Quit:
                world.Quit();
                break;
        }
    }
    // Must be emptied, or the next swap would replay these events; clearing keeps the capacity.
    applying_.clear();
}

}  // namespace dh
