#pragma once
// The link between the platform (a desktop window, a browser page, a simulator script) and one
// world. The platform queues what happened between frames; at the start of the next frame, in the
// Input hook, the queue is applied in arrival order: keys and pointers become this frame's
// InputState, pause notices reach the components, a quit request reaches the world.
//
// Applying is idempotent per frame, so a system that needs this frame's input (the interface)
// asks for it with BeginFrame() and the order in which systems were added does not matter.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/world_system.h"
#include "platform/input/input_state.h"
#include "platform/input/key.h"
#include "platform/input/pointer_event.h"

namespace dh {

class UrlOpener;
class HeadlessUrlOpener;

class InputSystem : public WorldSystem {
  public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    // The world's input system, added on first use.
    static InputSystem& Of(World& world);
    // The input system of the calling thread's current world (what Input:: reads); null if that
    // world has none or there is no current world.
    static InputSystem* Current();

    // --- platform side: takes effect at the start of the next frame ---
    void QueueKeyDown(Key key) { Push({Kind::KeyDown, key, false, {}}); }
    void QueueKeyUp(Key key) { Push({Kind::KeyUp, key, false, {}}); }
    // Down and up within one frame: GetKeyDown is true for that frame, the key is not held after.
    void QueueKeyTap(Key key) {
        QueueKeyDown(key);
        QueueKeyUp(key);
    }
    void QueuePointer(const PointerEvent& e) { Push({Kind::Pointer, Key::Count, false, e}); }
    void QueuePointerDown(int pointerId, Vec2 position) {
        QueuePointer({pointerId, PointerPhase::Down, position});
    }
    void QueuePointerMove(int pointerId, Vec2 position) {
        QueuePointer({pointerId, PointerPhase::Move, position});
    }
    void QueuePointerUp(int pointerId, Vec2 position) {
        QueuePointer({pointerId, PointerPhase::Up, position});
    }
    void QueuePointerCancel(int pointerId, Vec2 position) {
        QueuePointer({pointerId, PointerPhase::Cancel, position});
    }
    // The app went to the background (true) or came back (false).
    void QueueApplicationPause(bool paused) { Push({Kind::ApplicationPause, Key::Count, paused, {}}); }
    // The user closed the window.
    void QueueQuit() { Push({Kind::Quit, Key::Count, false, {}}); }
    size_t queuedCount() const { return pending_.size(); }

    // --- frame side ---
    void Input(World& world) override { BeginFrame(world); }
    // Applies the queue once per frame; later calls in the same frame do nothing.
    void BeginFrame(World& world);
    const InputState& state() const { return state_; }
    InputState& state() { return state_; }

    // --- opening web addresses ---
    // Headless (records and traces) until the platform installs its own; not owned.
    UrlOpener& urlOpener();
    void SetUrlOpener(UrlOpener* opener) { opener_ = opener; }
    HeadlessUrlOpener& headlessUrlOpener() { return *headless_; }

    // --- quitting ---
    // Whether the host can end the app when the game asks (World::Quit): a window or a headless
    // run can, a browser page cannot. Set by the host before its first scene; true by default.
    bool quitAvailable() const { return quitAvailable_; }
    void SetQuitAvailable(bool available) { quitAvailable_ = available; }

  private:
    enum class Kind : uint8_t { KeyDown, KeyUp, Pointer, ApplicationPause, Quit };
    struct Queued {
        Kind kind;
        Key key;
        bool paused;
        PointerEvent pointer;
    };
    void Push(const Queued& q) { pending_.push_back(q); }

    InputState state_;
    std::vector<Queued> pending_, applying_;
    int64_t appliedFrame_ = -1;
    std::unique_ptr<HeadlessUrlOpener> headless_;
    UrlOpener* opener_ = nullptr;
    bool quitAvailable_ = true;
};

}  // namespace dh
