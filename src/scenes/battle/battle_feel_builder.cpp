// What the battle's picture adds to the game: a mount under the main camera that hits shake (the
// picture is drawn from it), and the battle's feel: hit feedback, the over-head plates' layout and
// the camera's framing, all tuned by battle/feel.json and none of them read by the game.

#include "scenes/battle/battle_feel_builder.h"

#include "platform/assets/asset_library.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "presentation/battle_feel.h"
#include "presentation/battle_framing.h"
#include "presentation/hit_feedback.h"
#include "presentation/overhead_layout.h"

namespace dh {

void BuildBattleFeel(World& world) {
    const BattleFeel& feel = world.assets().Get<BattleFeel>(kBattleFeelResource);
    SceneObject* mainCamera = nullptr;
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) mainCamera = &camera->gameObject();
    SceneObject& shakeMount = world.CreateObject("Camera Shake", mainCamera);
    SceneObject& feelObject = world.CreateObject("Battle Feel");
    HitFeedback& feedback = feelObject.AddComponent<HitFeedback>();
    feedback.feel = feel;
    feedback.shakeMount = ObjectRef(&shakeMount);
    feelObject.AddComponent<OverheadLayout>().feel = feel;
    feelObject.AddComponent<BattleFraming>().feel = feel;
}

}  // namespace dh
