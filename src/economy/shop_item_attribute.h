#pragma once
// A stat bar in the shop (health, stamina, damage): a filled image whose fraction shows the stat.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace dh {

class ShopItemAttribute : public Component {
  public:
    Ref<Image> image;

    // Fill fraction 0 (empty) to 1 (full); does nothing when the bar has no image.
    void SetFill(float fraction) {
        if (Image* bar = image.Get()) bar->SetFillAmount(fraction);
    }
};

}  // namespace dh
