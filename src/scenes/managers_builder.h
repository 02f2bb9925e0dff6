#pragma once
// The managers that outlive scene loads: the game event hub, and the coin manager that listens to
// it for the whole run. The first scene that needs a hub builds them; later scenes find the live
// hub and build nothing, so every scene's components listen to the one surviving hub.

namespace dh {

class World;

void BuildPersistentManagers(World& world);

}  // namespace dh
