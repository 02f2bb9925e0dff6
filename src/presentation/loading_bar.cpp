/*
 * Restarts the bar's fill on activation changes and advances it with each update.
 */
#include "presentation/loading_bar.h"

#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace dh {

void LoadingBar::OnActiveAndEnabledChanged() {
    elapsed_ = 0;
    if (Image* image = bar.Get()) image->SetFillAmount(0);
}

void LoadingBar::Update() {
    elapsed_ += world().time().deltaTime();
    // Zero or negative seconds gives a full bar and avoids the division.
    if (Image* image = bar.Get()) image->SetFillAmount(seconds > 0 ? elapsed_ / seconds : 1);
}

}  // namespace dh
