// The battle screen's part in keeping a covered battle paused (see game_ui_manager.h).

#include "platform/core/world.h"
#include "presentation/game_ui_manager.h"
#include "presentation/pending_pause.h"
#include "services/qx_ad_manager.h"
#include "services/qx_event_manager.h"

namespace dh {

void GameUIManager::ListenForCovers() {
    if (QXEventManager* services = QXEventManager::Instance())
        services->ShowSplashScreenForInterval.AddListener(this, [this](float) { OnBattleCovered(); });
    if (QXAdManager* ads = QXAdManager::Instance())
        ads->fullScreenAdShown.AddListener(this, &GameUIManager::OnBattleCovered);
    // A cover that came up during the loading screen was announced before these listeners existed,
    // so this note is what tells of it.
    if (PendingPause::Of(world()).Take()) OnBattleCovered();
}

void GameUIManager::OnApplicationPause(bool paused) {
    if (paused) OnBattleCovered();
}

void GameUIManager::OnBattleCovered() {
    // A second cover must not send OnGamePaused again, and after the battle a pause panel would
    // get in the way of the end panel.
    if (paused_ || battleEnded_) return;
    Pause(false);
}

}  // namespace dh
