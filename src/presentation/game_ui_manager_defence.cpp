// The battle screen's defence control: the Defend button's press and release raise and lower the
// player's shield, and a defence begun during slow motion eases the game back to normal speed.

#include "platform/core/world.h"
#include "player/player.h"
#include "presentation/game_ui_manager.h"
#include "presentation/slow_motion.h"

namespace dh {

Player* GameUIManager::FindPlayer() {
    return world().FindObjectOfType<Player>();
}

void GameUIManager::StartDefense() {
    if (Player* p = player.Get()) {
        p->defend = true;
        if (world().time().timeScale() < 1) StartRoutine(IncreaseTimeScale());
        return;
    }
    player = FindPlayer();
    if (Player* p = player.Get()) p->defend = true;
}

void GameUIManager::EndDefense() {
    if (!player) player = FindPlayer();
    if (Player* p = player.Get()) p->defend = false;
}

// The shared slow motion's return: it takes over from whatever pull runs (see slow_motion.h).
Routine GameUIManager::IncreaseTimeScale() {
    return SlowMotion::Return(world());
}

}  // namespace dh
