/*
 * Keeps the battle's two flags by listening to the event hub. It registers itself in Awake and
 * subscribes in Start; without a hub the flags stay false.
 */
#include "battle/game_state_manager.h"

#include "battle/event_manager.h"

namespace dh {

void GameStateManager::Awake() {
    RegisterInstance(this);
}

void GameStateManager::Start() {
    EventManager* hub = EventManager::Instance(world());
    if (!hub) return;
    hub->OnBattleStart.AddListener(this, &GameStateManager::HandleBattleStart);
    hub->OnBattleWon.AddListener(this, &GameStateManager::HandleBattleOver);
    hub->OnBattleLost.AddListener(this, &GameStateManager::HandleBattleOver);
}

void GameStateManager::HandleBattleStart() {
    if (GraphicRaycaster* raycaster = joystickRaycaster.Get()) raycaster->SetEnabled(true);
    battleStarted = true;
}

// Serves both the win and the loss, so battleOver alone doesn't tell which one happened.
void GameStateManager::HandleBattleOver() {
    battleOver = true;
}

}  // namespace dh
