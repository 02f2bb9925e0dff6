#include "platform/ui/toggle.h"

namespace dh {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        SetIsOnWithoutNotify(on);  // keep the graphic in step even without a change
        return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

}  // namespace dh
