#pragma once
// The game event hub: the battle's seventeen events. Components reach it through Instance(), add
// their listeners while they start up and raise events by name. The hub lives on the object of the
// coin manager, which survives scene loads, so one hub serves every scene and battle; a later
// scene's copy finds a live hub registered and stays unregistered.

#include "platform/core/component.h"
#include "platform/core/hub_event.h"
#include "platform/core/single_instance.h"

namespace dh {

class EventManager : public Component, public SingleInstance<EventManager> {
public:
    void Awake() override;
    // Whether this hub is the registered one (a later copy does nothing).
    bool registered() const { return Instance(world()) == this; }

    // In declared order.
    HubEvent OnBattleStart{"game", "OnBattleStart"};
    HubEvent OnBattleWon{"game", "OnBattleWon"};
    HubEvent OnBattleLost{"game", "OnBattleLost"};
    HubEvent OnEnemyDied{"game", "OnEnemyDied"};
    HubEvent OnGamePaused{"game", "OnGamePaused"};
    HubEvent OnGameResumed{"game", "OnGameResumed"};
    HubEvent OnLevelLoad{"game", "OnLevelLoad"};
    HubEvent OnWaveEnded{"game", "OnWaveEnded"};
    HubEvent OnPlayerAttack{"game", "OnPlayerAttack"};
    HubEvent ClearGrid{"game", "ClearGrid"};
    HubIntEvent OnDeductCoins{"game", "OnDeductCoins"};
    HubIntEvent OnAddCoins{"game", "OnAddCoins"};
    HubEvent OnCoinsChanged{"game", "OnCoinsChanged"};
    HubIntEvent CharacterIndex{"game", "CharacterIndex"};
    HubSceneObjectEvent RemovePlayer{"game", "RemovePlayer"};
    HubVector3Event SpawnPlayer{"game", "SpawnPlayer"};
    HubSceneObjectEvent RemoveEnemy{"game", "RemoveEnemy"};

    // Every event name, in declared order (for tools such as the simulator's --until check).
    static const char* const kEventNames[17];
};

}  // namespace dh
