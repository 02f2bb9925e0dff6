#pragma once
// The game's scenes in build order: 0 "QX_SplashScreen", 1 "Menu", 2 "Gameplay".

#include "battle/scene_names.h"

namespace dh {

class World;

void RegisterGameScenes(World& world);

}  // namespace dh
