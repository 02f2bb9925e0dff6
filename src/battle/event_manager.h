#pragma once
// The game event hub: the battle's events. Components reach it through Instance(world), add
// their listeners while they start up and raise events by name. The hub lives on the object of the
// coin manager, which survives scene loads, so one hub serves every scene and battle; a later
// scene's copy finds a live hub registered and stays unregistered.

#include <tuple>

#include "platform/core/component.h"
#include "platform/core/hub_event.h"
#include "platform/core/single_instance.h"

namespace dh {

class EventManager : public Component, public SingleInstance<EventManager> {
  public:
    EventManager() { NameHubEvents(*this, "game"); }
    void Awake() override;
    // Whether this hub is the registered one (a later copy does nothing).
    bool registered() const { return Instance(world()) == this; }

    HubEvent OnBattleStart;
    HubEvent OnBattleWon;
    HubEvent OnBattleLost;
    HubEvent OnEnemyDied;
    HubEvent OnGamePaused;
    HubEvent OnGameResumed;
    HubEvent OnLevelLoad;
    HubEvent OnWaveEnded;
    HubEvent OnPlayerAttack;
    HubEvent ClearGrid;
    HubIntEvent OnDeductCoins;
    HubIntEvent OnAddCoins;
    HubEvent OnCoinsChanged;
    HubIntEvent CharacterIndex;
    HubSceneObjectEvent RemovePlayer;
    HubVector3Event SpawnPlayer;
    HubSceneObjectEvent RemoveEnemy;

    // Every event once, by its name in the trace and in tools (the simulator's --until).
    static constexpr auto Events() {
        return std::tuple{
            HubEntry{"OnBattleStart", &EventManager::OnBattleStart},
            HubEntry{"OnBattleWon", &EventManager::OnBattleWon},
            HubEntry{"OnBattleLost", &EventManager::OnBattleLost},
            HubEntry{"OnEnemyDied", &EventManager::OnEnemyDied},
            HubEntry{"OnGamePaused", &EventManager::OnGamePaused},
            HubEntry{"OnGameResumed", &EventManager::OnGameResumed},
            HubEntry{"OnLevelLoad", &EventManager::OnLevelLoad},
            HubEntry{"OnWaveEnded", &EventManager::OnWaveEnded},
            HubEntry{"OnPlayerAttack", &EventManager::OnPlayerAttack},
            HubEntry{"ClearGrid", &EventManager::ClearGrid},
            HubEntry{"OnDeductCoins", &EventManager::OnDeductCoins},
            HubEntry{"OnAddCoins", &EventManager::OnAddCoins},
            HubEntry{"OnCoinsChanged", &EventManager::OnCoinsChanged},
            HubEntry{"CharacterIndex", &EventManager::CharacterIndex},
            HubEntry{"RemovePlayer", &EventManager::RemovePlayer},
            HubEntry{"SpawnPlayer", &EventManager::SpawnPlayer},
            HubEntry{"RemoveEnemy", &EventManager::RemoveEnemy},
        };
    }
};

}  // namespace dh
