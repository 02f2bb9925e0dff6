/*
 * Looks the manager up on each call; PlayUISound then decides whether anything is heard.
 */
#include "presentation/ui_click.h"

#include "presentation/sound_manager.h"

namespace dh {

void PlayUiClick(World& world) {
    if (SoundManager* sound = SoundManager::Instance(world)) sound->PlayUISound("Click");
}

}  // namespace dh
