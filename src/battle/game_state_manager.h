#pragma once
// Two flags of the battle's state for whoever needs them: started (OnBattleStart, which enables
// the joystick's touches) and over (the first of OnBattleWon / OnBattleLost).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"
#include "platform/ui/graphic_raycaster.h"

namespace dh {

class GameStateManager : public Component, public SingleInstance<GameStateManager> {
  public:
    // The input switch of the joystick's canvas; scene data (the battle HUD wires it).
    Ref<GraphicRaycaster> joystickRaycaster;
    bool battleStarted = false;
    bool battleOver = false;

    void Awake() override;
    void Start() override;

    void HandleBattleStart();
    void HandleBattleOver();
};

}  // namespace dh
