#pragma once
// The splash screen templates, portrait and landscape: a full-screen background, the game logo,
// and a loading bar (a 0..1 slider) with its progress label. A built splash's root is
// "Splash Screen".

#include "platform/core/scene_template.h"

namespace dh {

SceneTemplate SplashScreenTemplate(bool portrait);

}  // namespace dh
