#pragma once
// The interface "Click" sound of the battle flow's buttons.

namespace dh {

class World;

// Plays "Click" through the scene's sound manager, if it has one.
void PlayUiClick(World& world);

}  // namespace dh
