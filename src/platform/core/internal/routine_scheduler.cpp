#include "platform/core/internal/routine_scheduler.h"

#include <algorithm>
#include <limits>

namespace dh {

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitSeconds(h, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFrame(h);
}
void NextFixedStep::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitFixed(h);
}

namespace {
Component* LiveComponent(ComponentId id) {
    return ComponentRef(id).Get();
}

// The heap's order, reversed for the standard max-heap: soonest due on top, the first begun of
// equal ones.
struct LaterWait {
    template <class W>
    bool operator()(const W& a, const W& b) const {
        return a.due > b.due || (a.due == b.due && a.order > b.order);
    }
};
}  // namespace

// A NaN due time compares false with every clock, and such a call runs at the next frame.
double RoutineScheduler::SoonerDue(double soonest, double due) {
    if (due != due) return -std::numeric_limits<double>::infinity();
    return std::min(soonest, due);
}

void RoutineScheduler::WaitSeconds(Routine::Handle h, float seconds) {
    const Waiting w{h.promise().id, now_ + seconds, frame_, timedOrder_++};
    if (w.due != w.due) {
        neverDue_.push_back(w);
        return;
    }
    timed_.push_back(w);
    std::push_heap(timed_.begin(), timed_.end(), LaterWait{});
}

RoutineScheduler::RoutineScheduler() {
    slots_.emplace_back();
}

RoutineId RoutineScheduler::Start(Routine routine, ComponentId owner) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = h;
    ++liveCount_;
    auto& p = h.promise();
    p.scheduler = this;
    p.owner = owner;
    p.id = RoutineId{index, slot.generation};
    const RoutineId id = p.id;
    Resume(id);  // synchronously up to the first wait
    return id;
}

Routine::Handle RoutineScheduler::Find(RoutineId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return {};
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.handle : Routine::Handle{};
}

bool RoutineScheduler::Runnable(Routine::Handle h) const {
    const auto& p = h.promise();
    return !p.stopped && LiveComponent(p.owner) != nullptr;
}

void RoutineScheduler::Resume(RoutineId id) {
    Routine::Handle h = Find(id);
    if (!h) return;
    if (!Runnable(h)) {
        End(id);
        return;
    }
    auto& p = h.promise();
    p.running = true;
    h.resume();
    p.running = false;
    // It may have stopped itself while it ran: its wait is then left unanswered. (An owner that
    // went meanwhile is noticed by the next resume or the end-of-frame sweep.)
    if (h.done() || p.stopped) End(id);
}

void RoutineScheduler::End(RoutineId id) {
    Slot& slot = slots_[id.index];
    Routine::Handle h = slot.handle;
    slot.handle = {};
    ++slot.generation;
    freeSlots_.push_back(id.index);
    --liveCount_;
    h.destroy();  // last: the frame's locals may call back into the scheduler as they go
}

void RoutineScheduler::Stop(RoutineId id) {
    Routine::Handle h = Find(id);
    if (!h) return;
    if (h.promise().running)
        h.promise().stopped = true;
    else
        End(id);
}

void RoutineScheduler::StopAllOwnedBy(ComponentId owner) {
    for (uint32_t i = 1; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.handle && slot.handle.promise().owner == owner) Stop(RoutineId{i, slot.generation});
    }
}

void RoutineScheduler::ResumeList(std::vector<Waiting>& list, bool (*due)(const Waiting&, double, int64_t)) {
    // Resumed routines add their next waits to `list` itself, so the scan walks a copy. A copy,
    // not a swap of buffers: each list keeps the room it has grown to, so a burst of waits that
    // lands on a list holding the smaller buffer does not allocate.
    scratch_.assign(list.begin(), list.end());
    list.clear();
    for (const Waiting& w : scratch_) {
        if (due(w, now_, frame_))
            Resume(w.id);  // nothing if it ended or was stopped meanwhile
        else
            list.push_back(w);
    }
    scratch_.clear();
}

void RoutineScheduler::ResumeTimed() {
    // The due waits come off the heap first and resume in the order they began, as they would
    // from a list kept in that order; ones begun in this very frame go back for a later one.
    dueNow_.clear();
    while (!timed_.empty() && timed_.front().due <= now_) {
        std::pop_heap(timed_.begin(), timed_.end(), LaterWait{});
        dueNow_.push_back(timed_.back());
        timed_.pop_back();
    }
    if (dueNow_.empty()) return;
    std::sort(dueNow_.begin(), dueNow_.end(),
              [](const Waiting& a, const Waiting& b) { return a.order < b.order; });
    for (const Waiting& w : dueNow_) {
        if (w.frame < frame_) {
            Resume(w.id);  // nothing if it ended or was stopped meanwhile
        } else {
            timed_.push_back(w);
            std::push_heap(timed_.begin(), timed_.end(), LaterWait{});
        }
    }
    dueNow_.clear();
}

void RoutineScheduler::ResumeFixed() {
    ResumeList(fixedWaits_, [](const Waiting&, double, int64_t) { return true; });
}

void RoutineScheduler::ResumeFrame() {
    // Waits that began in this very frame resume in a later one.
    ResumeList(frameWaits_, [](const Waiting& w, double, int64_t frame) { return w.frame < frame; });
    ResumeTimed();

    // No pending call is due before the soonest one can be: most frames skip the scan.
    if (!(callsDueFrom_ <= now_)) return;
    // Calls run in place: one that cancels or asks after another due call sees it as it stands.
    runningCalls_ = true;
    callsDueFrom_ = kNever;  // calls scheduled while these run lower it again
    double keptDueFrom = kNever;
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        const Call c = calls_[i];  // a copy: calls scheduled while it runs may move the list
        if (!c.fn) continue;
        if (c.frame >= frame_ || c.due > now_) {
            keptDueFrom = SoonerDue(keptDueFrom, c.due);
            continue;
        }
        calls_[i].fn = nullptr;
        if (Component* target = LiveComponent(c.target)) c.fn(*target);
    }
    runningCalls_ = false;
    callsDueFrom_ = std::min(callsDueFrom_, keptDueFrom);
    std::erase_if(calls_, [](const Call& c) { return c.fn == nullptr; });
}

void RoutineScheduler::ScheduleCall(ComponentId target, std::string_view name, OperationTable::Fn fn,
                                    float delay) {
    calls_.push_back({target, name, fn, now_ + delay, frame_});
    callsDueFrom_ = SoonerDue(callsDueFrom_, calls_.back().due);
}

bool RoutineScheduler::Matches(const Call& c, ComponentId target, std::string_view name) {
    return c.fn != nullptr && c.target == target && (name.empty() || c.name == name);
}

void RoutineScheduler::CancelCalls(ComponentId target, std::string_view name) {
    if (runningCalls_) {
        for (Call& c : calls_)
            if (Matches(c, target, name)) c.fn = nullptr;
        return;
    }
    std::erase_if(calls_, [&](const Call& c) { return Matches(c, target, name); });
}

bool RoutineScheduler::HasCall(ComponentId target, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return Matches(c, target, name); });
}

size_t RoutineScheduler::pendingCallCount() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.fn; }));
}

void RoutineScheduler::SweepList(std::vector<Waiting>& list) {
    std::erase_if(list, [&](const Waiting& w) {
        Routine::Handle h = Find(w.id);
        if (!h) return true;
        if (Runnable(h)) return false;
        End(w.id);
        return true;
    });
}

void RoutineScheduler::Sweep() {
    SweepList(timed_);
    std::make_heap(timed_.begin(), timed_.end(), LaterWait{});  // the removals broke the order
    SweepList(neverDue_);
    SweepList(frameWaits_);
    SweepList(fixedWaits_);
    std::erase_if(calls_, [](const Call& c) { return LiveComponent(c.target) == nullptr; });
}

void RoutineScheduler::DestroyAll() {
    for (uint32_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].handle) End(RoutineId{i, slots_[i].generation});
    timed_.clear();
    neverDue_.clear();
    frameWaits_.clear();
    fixedWaits_.clear();
    calls_.clear();
}

}  // namespace dh
