#pragma once
// Builds the privacy panel when one is asked for (OpenPrivacyPolicy) and reopens it on later
// requests: the first-run panel in the splash scene, the menu panel elsewhere, each in portrait or
// landscape as the settings say. In the splash scene it also switches the engine's own usage
// analytics off until the player has chosen.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_template.h"

namespace dh {

class QXPrivacyObjectSpawner : public Component {
  public:
    void Awake() override;
    void Start() override;

    SceneTemplate PortraitStartUI;
    SceneTemplate LandscapeStartUI;
    SceneTemplate PortraitMenuUI;
    SceneTemplate LandscapeMenuUI;
    ObjectRef PrivacyPolicyUI;
    bool isSplashScene = false;

    void ShowPrivacyUI();
    void SpawnPrivacyPolicy();
};

}  // namespace dh
