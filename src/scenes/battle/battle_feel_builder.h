#pragma once
// The mount under the main camera that hits shake, and the "Battle Feel" object (hit feedback,
// over-head plate layout, framing) tuned by battle/feel.json; after the cameras, which it uses.

namespace dh {

class World;

void BuildBattleFeel(World& world);

}  // namespace dh
