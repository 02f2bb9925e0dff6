#pragma once
// The interface "Click" sound of the battle flow's buttons, in one place so the sound manager can
// be wired in without touching its callers.

namespace dh {

class World;

// Plays "Click" through the sound manager. TODO(sound): does nothing until SoundManager exists
// (src/presentation/sound_manager.h); then: if (auto* s = SoundManager::Instance()) s->PlayUISound("Click");
void PlayUiClick(World& world);

}  // namespace dh
