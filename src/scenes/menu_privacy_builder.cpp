#include "scenes/menu_privacy_builder.h"

#include "platform/core/world.h"
#include "platform/ui/button.h"

namespace dh {

void BuildMenuPrivacy(World& /*world*/, Button& /*privacyButton*/) {}

}  // namespace dh
