#include "presentation/progress_bar.h"

#include "platform/ui/image.h"

namespace dh {

void ProgressBar::Start() {
    if (Image* image = bar.Get()) image->SetFillAmount(1);
}

void ProgressBar::UpdateBar(float currentAmount, float maxAmount) {
    Image* image = bar.Get();
    if (!image) return;
    // Dividing by a zero or negative maximum would show a full bar (or garbage) for nothing.
    if (!(maxAmount > 0)) {
        image->SetFillAmount(0);
        return;
    }
    image->SetFillAmount(currentAmount / maxAmount);
}

}  // namespace dh
