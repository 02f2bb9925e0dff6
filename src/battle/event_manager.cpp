/*
 * Registers the hub and connects its events to the world's trace.
 */
#include "battle/event_manager.h"

#include "platform/core/world.h"

namespace dh {

// Kept by hand in step with the members' declaration order; a new event needs an entry here, a
// larger array size and a SetTrace call in Awake.
const char* const EventManager::kEventNames[17] = {
    "OnBattleStart", "OnBattleWon",  "OnBattleLost",   "OnEnemyDied",    "OnGamePaused",  "OnGameResumed",
    "OnLevelLoad",   "OnWaveEnded",  "OnPlayerAttack", "ClearGrid",      "OnDeductCoins", "OnAddCoins",
    "OnCoinsChanged", "CharacterIndex", "RemovePlayer", "SpawnPlayer",   "RemoveEnemy"};

void EventManager::Awake() {
    if (!RegisterInstance(this)) return;  // a live hub serves this scene already
    Trace* trace = &world().trace();
    // One loop per event type, since a braced list of pointers needs a single element type: 11 + 3
    // + 2 + 1 covers all 17.
    for (auto* e : {&OnBattleStart, &OnBattleWon, &OnBattleLost, &OnEnemyDied, &OnGamePaused, &OnGameResumed,
                    &OnLevelLoad, &OnWaveEnded, &OnPlayerAttack, &ClearGrid, &OnCoinsChanged})
        e->SetTrace(trace);
    for (auto* e : {&OnDeductCoins, &OnAddCoins, &CharacterIndex}) e->SetTrace(trace);
    for (auto* e : {&RemovePlayer, &RemoveEnemy}) e->SetTrace(trace);
    SpawnPlayer.SetTrace(trace);
}

}  // namespace dh
