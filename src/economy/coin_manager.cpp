/*
 * Turns the event hub's announcements into a running coin count and a saved balance. Awake settles
 * which instance survives, then Start subscribes and zeroes the count. After that a death adds to
 * the count, a loss clears it and a win shows and stores it. The handlers skip a missing
 * GameUIManager, so counting and banking work without a battle screen.
 */
#include "economy/coin_manager.h"

#include <limits>

#include "battle/event_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "presentation/game_ui_manager.h"

namespace dh {

namespace {

// Stays at the top of the range instead of overflowing (a balance edited by hand may sit near it).
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum: 2147483640 + 10 gives 2147483650, which is
    // returned as 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

}  // namespace

void CoinManager::Awake() {
    if (CoinManager* live = Instance(world()); live && live != this) {
        // The run's coin manager already exists (kept from an earlier scene): this copy goes.
        world().Destroy(gameObject());
        // Without this return the copy would go on to register itself and ask to be kept.
        return;
    }
    RegisterInstance(this);
    world().KeepAcrossLoads(gameObject());
}

void CoinManager::Start() {
    SubscribeToEvents();
    Initialze();
}

void CoinManager::SubscribeToEvents() {
    EventManager* hub = EventManager::Instance(world());
    if (!hub) {
        world().log().Error("CoinManager: no game event hub to listen to; battles will earn no coins");
        return;
    }
    hub->OnEnemyDied.AddListener(this, &CoinManager::HandleEnemyDied);
    hub->OnBattleLost.AddListener(this, &CoinManager::HandleBattleLost);
    hub->OnBattleWon.AddListener(this, &CoinManager::HandleBattleWon);
    hub->OnLevelLoad.AddListener(this, &CoinManager::HandleLevelLoad);
}

void CoinManager::Initialze() {
    // Both fields reset together: a zeroed count with banked_ still true would keep the next win
    // out of the balance.
    coins = 0;
    banked_ = false;
}

void CoinManager::AddCoins(int32_t amount) {
    coins = SaturatingAdd(coins, amount);
    if (GameUIManager* ui = GameUIManager::Instance(world())) ui->UpdateCoins(coins);
}

void CoinManager::SetTotalCoins(int32_t amount) {
    world().prefs().SetInt(kCoinsKey, amount);
}

int32_t CoinManager::GetTotalCoins() const {
    return world().prefs().GetInt(kCoinsKey);
}

void CoinManager::HandleEnemyDied() {
    AddCoins(kCoinsPerDefeatedEnemy);
}

void CoinManager::HandleBattleLost() {
    coins = 0;
    if (GameUIManager* ui = GameUIManager::Instance(world())) ui->SetEndPanelCoinsText(0);
}

void CoinManager::HandleBattleWon() {
    if (GameUIManager* ui = GameUIManager::Instance(world())) ui->SetEndPanelCoinsText(coins);
    // With 30 earned and 100 saved, the first win stores 130; a repeated one refreshes the text
    // above and stops here.
    if (banked_) return;
    banked_ = true;
    SetTotalCoins(SaturatingAdd(GetTotalCoins(), coins));
}

void CoinManager::HandleLevelLoad() {
    Initialze();
}

void BattleCoinCountReset::Awake() {
    if (CoinManager* coins = CoinManager::Instance(world())) coins->BeginBattle();
}

}  // namespace dh
