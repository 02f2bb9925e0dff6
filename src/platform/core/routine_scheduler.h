#pragma once
// Keeps suspended routines and named delayed calls until they are due. Owned by the World; runs
// nothing by itself. Lists keep their capacity, so steady-state frames do not allocate.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/operations.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace dh {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { DestroyAll(); }

    // The clock the waits are measured against; set by the world each frame.
    void SetClock(double gameTime, int64_t frame) {
        now_ = gameTime;
        frame_ = frame;
    }

    RoutineId Start(Routine routine, ComponentId owner);
    void Stop(RoutineId id);
    void StopAllOwnedBy(ComponentId owner);

    void WaitSeconds(Routine::Handle h, float seconds) { timed_.push_back({h, now_ + seconds, frame_}); }
    void WaitFrame(Routine::Handle h) { frameWaits_.push_back({h, 0, frame_}); }
    void WaitFixed(Routine::Handle h) { fixedWaits_.push_back({h, 0, frame_}); }

    void ScheduleCall(ComponentId target, std::string_view name, OperationTable::Fn fn, float delay);
    void CancelCalls(ComponentId target, std::string_view name);  // empty name: all of target's
    bool HasCall(ComponentId target, std::string_view name) const;

    // Routines waiting for the fixed step.
    void ResumeFixed();
    // Routines waiting for a frame or for time, then delayed calls that are due.
    void ResumeFrame();
    // Drops routines whose owner is gone or that were stopped.
    void Sweep();
    void DestroyAll();

    size_t liveRoutineCount() const { return live_.size(); }
    size_t pendingCallCount() const { return calls_.size(); }

private:
    struct Waiting {
        Routine::Handle handle;
        double due;
        int64_t frame;  // frame in which the wait began
    };
    struct Call {
        ComponentId target;
        std::string_view name;
        OperationTable::Fn fn;
        double due;
        int64_t frame;
    };

    // Resumes h unless it was stopped or its owner is gone; finished routines are destroyed.
    void Resume(Routine::Handle h);
    bool Runnable(Routine::Handle h) const;
    void Destroy(Routine::Handle h);
    void SweepList(std::vector<Waiting>& list);

    double now_ = 0;
    int64_t frame_ = 0;
    uint32_t nextId_ = 1;
    std::vector<Routine::Handle> live_;
    std::vector<Waiting> timed_, frameWaits_, fixedWaits_, scratch_;
    std::vector<Call> calls_, callScratch_;
};

}  // namespace dh
