#pragma once
// The battle's player characters, one template per skin. Placeholder fighters for now: a body
// named "Player" tagged "Player"; the player subsystem brings the real character.

#include "battle/battle_setup.h"
#include "platform/core/scene_template.h"

namespace dh {

SceneTemplate PlayerFighterTemplate(const PlayerSkinData& skin);

}  // namespace dh
