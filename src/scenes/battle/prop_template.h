#pragma once
// Templates of simple props (the torch) from their data: a root named after the prop with one
// mesh child per part.

#include "battle/prop_data.h"
#include "platform/core/scene_template.h"

namespace dh {

SceneTemplate PropTemplate(PropData prop);

}  // namespace dh
