/*
 * Gives each world one launch system and picks between the installed opener and its own headless
 * one.
 */
#include "platform/launch/launch_system.h"

#include "platform/core/world.h"
#include "platform/launch/headless_url_opener.h"

namespace dh {

LaunchSystem::LaunchSystem(World& world) : headless_(std::make_unique<HeadlessUrlOpener>(world)) {}

// Defined here because unique_ptr needs the complete HeadlessUrlOpener to delete it.
LaunchSystem::~LaunchSystem() = default;

LaunchSystem& LaunchSystem::Of(World& world) {
    if (auto* s = world.GetSystem<LaunchSystem>()) return *s;
    return world.AddSystem<LaunchSystem>(world);
}

UrlOpener& LaunchSystem::urlOpener() {
    return opener_ ? *opener_ : *headless_;
}

}  // namespace dh
