#pragma once
// Counts the coins earned in one battle (10 per defeated enemy), feeds the battle screen's coin
// texts and banks the count in the saved "Coins" when the battle is won; a lost battle earns
// nothing. One coin manager lives for the whole run: it is kept across scene loads (the shop in
// the menu reaches it too), a later copy removes its whole object, and it subscribes to the
// surviving game event hub only once.
//
// Every battle starts from 0: besides the hub's OnLevelLoad and a lost battle, each new battle
// scene zeroes the count through a BattleCoinCountReset in it. Without that, a won battle left by
// "main menu" (or a battle abandoned from the pause panel) would carry its count into the next
// battle, whose win would bank it a second time. A battle's count is also banked only once,
// however often its win is announced (the level flow advances once per battle too).

#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/single_instance.h"

namespace dh {

inline constexpr std::string_view kCoinsKey = "Coins";
inline constexpr int32_t kCoinsPerDefeatedEnemy = 10;

class CoinManager : public Component, public SingleInstance<CoinManager> {
  public:
    int32_t coins = 0;  // earned in the current battle

    void Awake() override;
    void Start() override;

    // The saved balance; an absent key reads 0. They touch no field, so the shop may call them
    // whatever the battle state.
    void SetTotalCoins(int32_t amount);
    int32_t GetTotalCoins() const;

    // A new battle scene has been created: its count starts from 0.
    void BeginBattle() { Initialze(); }

  private:
    void AddCoins(int32_t amount);
    void Initialze();
    void SubscribeToEvents();

    void HandleEnemyDied();
    void HandleBattleLost();
    void HandleBattleWon();
    void HandleLevelLoad();

    bool banked_ = false;  // this battle's count is in the saved balance
};

// Part of every battle scene: when the scene is created, the kept coin manager's count goes back
// to 0 for the battle it begins.
class BattleCoinCountReset : public Component {
  public:
    void Awake() override;
};

}  // namespace dh
