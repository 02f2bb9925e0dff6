#pragma once
// Opens a web address through the world's opener (headless unless the platform installed one).
// Returns whether the address was accepted.

#include <string_view>

#include "platform/core/world.h"
#include "platform/launch/launch_system.h"
#include "platform/launch/url_opener.h"

namespace dh {

inline bool OpenUrl(World& world, std::string_view url) {
    return LaunchSystem::Of(world).urlOpener().Open(url);
}

}  // namespace dh
