/*
 * Passes each call on to the system that made the tween; a default handle ignores them and reports
 * itself inactive.
 */
#include "platform/tween/tween_handle.h"

#include "platform/tween/tween_system.h"

namespace dh {

void TweenHandle::Kill() {
    if (system_) system_->Kill(*this);
}

bool TweenHandle::IsActive() const {
    return system_ && system_->IsActive(*this);
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete) {
    if (system_) system_->SetOnComplete(*this, std::move(onComplete));
    return *this;
}

}  // namespace dh
