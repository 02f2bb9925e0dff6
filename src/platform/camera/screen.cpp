/*
 * Builds the screen system from metrics and a renderer it owns, with a headless pair as the
 * default.
 */
#include "platform/camera/screen.h"

#include <stdexcept>

#include "platform/core/world.h"

namespace dh {

Screen::Screen() : Screen(ScreenMetrics{}, std::make_unique<HeadlessRenderer>()) {}

Screen::Screen(ScreenMetrics metrics, std::unique_ptr<Renderer> renderer)
    : metrics_(metrics), renderer_(std::move(renderer)) {
    // Checked once here because renderer() and CaptureToPng dereference the pointer directly.
    if (!renderer_) throw std::invalid_argument("Screen needs a renderer");
}

Screen& Screen::Of(World& world) {
    if (Screen* screen = world.GetSystem<Screen>()) return *screen;
    return world.AddSystem<Screen>();
}

}  // namespace dh
