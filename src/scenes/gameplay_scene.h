#pragma once
// The battle scene, "Gameplay" (pieces and their order: gameplay_parts.h).

namespace dh {

class World;

void BuildGameplayScene(World& world);

}  // namespace dh
