#pragma once
// The component of a shop tile. The shop switches the tile's lock and selection marks by their
// child names (kLockImageName, kSelectionUIName); lockImage and selectionUI are kept for the
// template's own wiring.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace dh {

class ShopItem : public Component {
  public:
    static constexpr const char* kLockImageName = "lock Image";
    static constexpr const char* kSelectionUIName = "Selection UI";

    Ref<Image> itemImage;  // shows the item's sprite
    Ref<Image> lockImage;
    Ref<Image> selectionUI;
    Ref<Button> button;           // the tile's click target
    Ref<TextLabel> itemNameText;  // shows the item's name
};

}  // namespace dh
