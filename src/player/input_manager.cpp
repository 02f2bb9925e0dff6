/*
 * Copies the two stick axes from the world's input state into public fields once per update, after
 * Awake has registered the component as the instance others look up. Readers that run earlier in a
 * frame see the previous frame's values.
 */
#include "player/input_manager.h"

#include <sstream>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace dh {

void InputManager::Awake() {
    RegisterInstance(this);
}

void InputManager::Update() {
    const InputState& input = InputSystem::Of(world()).state();
    horizontal = input.GetAxis("Horizontal");
    vertical = input.GetAxis("Vertical");
    if (!logInput) return;
    std::ostringstream h, v;
    h << "Horizontal Axis: " << horizontal;
    v << "Vertical Axis: " << vertical;
    world().log().Info(h.str());
    world().log().Info(v.str());
}

}  // namespace dh
