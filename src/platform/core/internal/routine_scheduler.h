#pragma once
// Keeps suspended routines and named delayed calls until they are due. Owned by the World; runs
// nothing by itself. Lists keep their capacity, so steady-state frames do not allocate.
//
// Live routines sit in a slot table indexed by their id, so starting, stopping and ending one costs
// the same however many are running. Waits name the routine by id; a wait whose routine has ended
// or was stopped meanwhile is simply dropped when it comes up.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/core/operations.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace dh {

class RoutineScheduler {
  public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { DestroyAll(); }

    // The clock the waits are measured against; set by the world each frame.
    void SetClock(double gameTime, int64_t frame) {
        now_ = gameTime;
        frame_ = frame;
    }

    RoutineId Start(Routine routine, ComponentId owner);
    // A stopped routine never resumes. Its frame goes at once, or, when it is the one running (it
    // stopped itself, or something it called did), as soon as it reaches its next wait.
    void Stop(RoutineId id);
    void StopAllOwnedBy(ComponentId owner);

    void WaitSeconds(Routine::Handle h, float seconds);
    void WaitFrame(Routine::Handle h) { frameWaits_.push_back({h.promise().id, 0, frame_}); }
    void WaitFixed(Routine::Handle h) { fixedWaits_.push_back({h.promise().id, 0, frame_}); }

    void ScheduleCall(ComponentId target, std::string_view name, OperationTable::Fn fn, float delay);
    void CancelCalls(ComponentId target, std::string_view name);  // empty name: all of target's
    bool HasCall(ComponentId target, std::string_view name) const;

    // Routines waiting for the fixed step.
    void ResumeFixed();
    // Routines waiting for a frame or for time, then delayed calls that are due.
    void ResumeFrame();
    // Drops routines whose owner is gone, and calls to destroyed targets.
    void Sweep();
    void DestroyAll();

    size_t liveRoutineCount() const { return liveCount_; }
    size_t pendingCallCount() const;

  private:
    struct Slot {
        Routine::Handle handle{};  // null while free
        uint32_t generation = 1;
    };
    struct Waiting {
        RoutineId id;
        double due;
        int64_t frame;       // frame in which the wait began
        uint64_t order = 0;  // timed waits: when it began, among all timed waits
    };
    struct Call {
        ComponentId target;
        std::string_view name;
        OperationTable::Fn fn;  // null once run or cancelled during the scan of due calls
        double due;
        int64_t frame;
    };

    // The live routine with this id, or null.
    Routine::Handle Find(RoutineId id) const;
    // Resumes the routine unless it ended, was stopped or its owner is gone.
    void Resume(RoutineId id);
    bool Runnable(Routine::Handle h) const;
    // Destroys the routine's frame and frees its slot.
    void End(RoutineId id);
    void ResumeList(std::vector<Waiting>& list, bool (*due)(const Waiting&, double now, int64_t frame));
    void ResumeTimed();
    void SweepList(std::vector<Waiting>& list);
    static bool Matches(const Call& c, ComponentId target, std::string_view name);

    double now_ = 0;
    int64_t frame_ = 0;
    std::vector<Slot> slots_;  // slot 0 stays free: a zero id names nothing
    std::vector<uint32_t> freeSlots_;
    size_t liveCount_ = 0;
    // Timed waits are a heap, soonest due (then first begun) on top, so a frame looks only at what
    // is due; a wait that can never fall due (a NaN length) is kept apart, as the heap needs an order.
    std::vector<Waiting> timed_, neverDue_, frameWaits_, fixedWaits_, scratch_, dueNow_;
    uint64_t timedOrder_ = 0;
    std::vector<Call> calls_;
    // No pending call falls due before this (a bound, lowered as calls are scheduled and made
    // exact at each scan); a cancelled or swept call can only leave it too early, never too late.
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    static double SoonerDue(double soonest, double due);
    double callsDueFrom_ = kNever;
    bool runningCalls_ = false;  // cancelled calls are only marked while the due ones run
};

}  // namespace dh
