#pragma once
// Opens a web address through the world's opener (headless unless the platform installed one).
// Returns whether the address was accepted.

#include <string_view>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/input/url_opener.h"

namespace dh {

inline bool OpenUrl(World& world, std::string_view url) {
    return InputSystem::Of(world).urlOpener().Open(url);
}

}  // namespace dh
