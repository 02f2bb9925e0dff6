/*
 * Attaches the coin manager to whichever scene object the caller passes in.
 */
#include "scenes/coin_builder.h"

#include "economy/coin_manager.h"
#include "platform/core/scene_object.h"

namespace dh {

void AddCoinManager(SceneObject& managers) {
    managers.AddComponent<CoinManager>();
}

}  // namespace dh
