#pragma once
// The level and wave records of the battle scene. A level is an arena of the scene plus the waves
// fought in it, in order; a wave is the enemies that spawn together.

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_template.h"

namespace dh {

struct Wave {
    std::vector<SceneTemplate> enemyTemplates;
};

struct Level {
    std::string name;         // a label for designers; nothing reads it
    ObjectRef levelObject;    // the arena; exactly one is active during a battle
    std::vector<Wave> waves;  // in the order they are fought
};

}  // namespace dh
