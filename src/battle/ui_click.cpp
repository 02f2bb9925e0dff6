#include "battle/ui_click.h"

namespace dh {

void PlayUiClick(World& /*world*/) {}

}  // namespace dh
