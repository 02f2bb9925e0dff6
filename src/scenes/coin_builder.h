#pragma once
// The coin manager's place in the scenes: on the kept "Managers" object, after the game event hub
// it listens to.

namespace dh {

class SceneObject;

void AddCoinManager(SceneObject& managers);

}  // namespace dh
