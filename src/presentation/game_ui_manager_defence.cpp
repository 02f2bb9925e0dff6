// The battle screen's defence control: the Defend button's press and release raise and lower the
// player's shield, and a defence begun during slow motion eases the game back to normal speed.

#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "player/player.h"
#include "presentation/camera_rig_setup.h"
#include "presentation/game_ui_manager.h"

namespace dh {

namespace {
constexpr float kNormalFieldOfView = 60;
constexpr float kFieldOfViewEase = 24;  // per second, of the gap to normal
constexpr float kTimeScaleEase = 44;
}  // namespace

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

// Runs beside the enemies' slow-motion routines, which pull the same two values the other way;
// each applies its own step after every physics step until its own bound is met.
Routine GameUIManager::IncreaseTimeScale() {
    Time& time = world().time();
    while (time.timeScale() < 1) {
        co_await NextFixedStep{};
        const float dt = time.deltaTime();
        if (CameraRigSetup* rig = CameraRigSetup::Instance())
            if (VirtualCamera* vcam = rig->vcam.Get()) {
                const float fov = vcam->lens.fieldOfView;
                vcam->lens.fieldOfView = fov + (kNormalFieldOfView - fov) * Clamp01(kFieldOfViewEase * dt);
            }
        const float ts = time.timeScale();
        time.SetTimeScale(ts + (1 - ts) * Clamp01(kTimeScaleEase * dt));
    }
}

}  // namespace dh
