/*
 * Parks suspended coroutines in wait lists and resumes them when due. A co_await reaches the
 * scheduler through the promise, which Start fills in, and adds the handle to one of three lists.
 * live_ holds the handle of each started routine until its frame is destroyed, so it decides
 * ownership, while the wait lists hold copies. Stopping merely sets a flag; Resume or Sweep later
 * frees the frame.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

namespace dh {

void WaitForSeconds::await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitSeconds(h, seconds); }
void NextFrame::await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitFrame(h); }
void NextFixedStep::await_suspend(Routine::Handle h) const { h.promise().scheduler->WaitFixed(h); }

RoutineId RoutineScheduler::Start(Routine routine, ComponentId owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto& p = h.promise();
    p.scheduler = this;
    p.owner = owner;
    p.id = RoutineId{nextId_++};
    live_.push_back(h);
    // Copied before Resume: a routine that ends without waiting is destroyed there, and p with it.
    RoutineId id = p.id;
    Resume(h);  // synchronously up to the first wait
    return id;
}

bool RoutineScheduler::Runnable(Routine::Handle h) const {
    const auto& p = h.promise();
    return !p.stopped && ComponentSlots().Get(p.owner) != nullptr;
}

void RoutineScheduler::Resume(Routine::Handle h) {
    if (!Runnable(h)) {
        Destroy(h);
        return;
    }
    h.resume();
    if (h.done()) Destroy(h);
}

void RoutineScheduler::Destroy(Routine::Handle h) {
    auto it = std::find(live_.begin(), live_.end(), h);
    if (it != live_.end()) live_.erase(it);
    h.destroy();
}

// Marks without destroying, since a routine may stop itself while its own frame is still running.
void RoutineScheduler::Stop(RoutineId id) {
    for (auto h : live_)
        if (h.promise().id == id) h.promise().stopped = true;
}

void RoutineScheduler::StopAllOwnedBy(ComponentId owner) {
    for (auto h : live_)
        if (h.promise().owner == owner) h.promise().stopped = true;
}

void RoutineScheduler::ResumeFixed() {
    scratch_.clear();
    // Swapping first sends waits begun by the resumed routines to the emptied list, so they run at
    // the next step and the loop's vector stays unchanged.
    std::swap(scratch_, fixedWaits_);
    for (const Waiting& w : scratch_) Resume(w.handle);
    scratch_.clear();
}

void RoutineScheduler::ResumeFrame() {
    // Waits that began in this very frame resume in a later one.
    scratch_.clear();
    std::swap(scratch_, frameWaits_);
    for (const Waiting& w : scratch_) {
        // A wait begun in frame 7 is kept while frame_ is 7 and resumes once it is 8.
        if (w.frame < frame_)
            Resume(w.handle);
        else
            frameWaits_.push_back(w);
    }
    scratch_.clear();
    std::swap(scratch_, timed_);
    for (const Waiting& w : scratch_) {
        // Both tests matter: a zero-second wait is due at once but still needs a later frame.
        if (w.frame < frame_ && w.due <= now_)
            Resume(w.handle);
        else
            timed_.push_back(w);
    }
    scratch_.clear();

    callScratch_.clear();
    std::swap(callScratch_, calls_);
    for (const Call& c : callScratch_) {
        if (c.frame < frame_ && c.due <= now_) {
            if (Component* target = ComponentSlots().Get(c.target)) c.fn(*target);
        } else {
            calls_.push_back(c);
        }
    }
    callScratch_.clear();
}

void RoutineScheduler::ScheduleCall(ComponentId target, std::string_view name, OperationTable::Fn fn,
                                    float delay) {
    calls_.push_back({target, name, fn, now_ + delay, frame_});
}

void RoutineScheduler::CancelCalls(ComponentId target, std::string_view name) {
    std::erase_if(calls_, [&](const Call& c) { return c.target == target && (name.empty() || c.name == name); });
}

bool RoutineScheduler::HasCall(ComponentId target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.target == target && (name.empty() || c.name == name); });
}

void RoutineScheduler::SweepList(std::vector<Waiting>& list) {
    std::erase_if(list, [&](const Waiting& w) {
        if (Runnable(w.handle)) return false;
        Destroy(w.handle);
        return true;
    });
}

void RoutineScheduler::Sweep() {
    SweepList(timed_);
    SweepList(frameWaits_);
    SweepList(fixedWaits_);
    std::erase_if(calls_, [](const Call& c) { return ComponentSlots().Get(c.target) == nullptr; });
}

void RoutineScheduler::DestroyAll() {
    // Frames are destroyed through live_ alone; the wait lists copy these handles, and destroying
    // them too would free a frame twice.
    for (auto h : live_) h.destroy();
    live_.clear();
    timed_.clear();
    frameWaits_.clear();
    fixedWaits_.clear();
    calls_.clear();
}

}  // namespace dh
