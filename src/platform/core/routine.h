#pragma once
// Routines: resumable procedures that wait in game time. Write them as coroutines returning
// Routine and start them with Component::StartRoutine:
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds{0.5f}; } }
//
// A routine runs synchronously up to its first wait, and is dropped when its owner's object is
// destroyed (not when the component is merely disabled). Its frame comes from the frame pool, so
// starting routines in a steady game allocates nothing once the pool has warmed up.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/ids.h"
#include "platform/core/internal/coroutine_compat.h"
#include "platform/core/internal/frame_pool.h"

namespace dh {

class RoutineScheduler;

// A slot in the scheduler plus a generation, so the id of an ended routine never names a later
// one that reuses the slot.
struct RoutineId {
    uint32_t index = 0;  // 0 names no routine
    uint32_t generation = 0;
    friend constexpr bool operator==(RoutineId, RoutineId) = default;
};

class Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        ComponentId owner{};
        RoutineId id{};
        bool stopped = false;
        bool running = false;  // between a resume and the next wait: its frame must not go yet

        static void* operator new(std::size_t size) { return frame_pool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            frame_pool::Release(frame, size);
        }

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();  // never started
    }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await WaitForSeconds{s}: resumes in the first later frame whose game time is s past now.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame, after the frame steps.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// co_await NextFixedStep{}: resumes right after the next fixed step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace dh
