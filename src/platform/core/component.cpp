/*
 * Forwards a component's calls to its object and its world. Routines and delayed calls are handed
 * to the world under the component's id, and all but StopRoutine pass that id again to stop,
 * cancel or query them. These methods need an attached component; SetEnabled alone checks for a
 * missing world or object.
 */
#include "platform/core/component.h"

#include <stdexcept>
#include <string>

#include "platform/core/world.h"

namespace dh {

Transform& Component::transform() const {
    return object_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again ends here, without a call to OnActiveAndEnabledChanged.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only a component still waiting for its start can become due by being switched on.
    if (enabled && !started_ && world_) world_->startsMayBeDue_ = true;
    // Before it is attached nothing can depend on its state yet.
    if (alive_ && object_ && object_->activeInHierarchy()) OnActiveAndEnabledChanged();
}

RoutineId Component::StartRoutine(Routine routine) {
    return world_->routines().Start(std::move(routine), id_);
}

void Component::StopRoutine(RoutineId id) {
    world_->routines().Stop(id);
}

void Component::StopAllRoutines() {
    world_->routines().StopAllOwnedBy(id_);
}

void Component::Invoke(std::string_view operation, float delay) {
    const OperationTable* table = Operations();
    const OperationTable::Entry* entry = table ? table->Find(operation) : nullptr;
    // Checked at the call, so a wrong name throws here and not after the delay.
    if (!entry)
        throw std::logic_error("no operation named \"" + std::string(operation) + "\" on " + object_->name());
    // Passes the table's name, since the text behind the caller's view may be gone before the
    // delay ends.
    world_->routines().ScheduleCall(id_, entry->name, entry->fn, delay);
}

void Component::CancelInvoke(std::string_view operation) {
    world_->routines().CancelCalls(id_, operation);
}

void Component::CancelInvoke() {
    world_->routines().CancelCalls(id_, {});
}

bool Component::IsInvoking(std::string_view operation) const {
    return world_->routines().HasCall(id_, operation);
}

}  // namespace dh
