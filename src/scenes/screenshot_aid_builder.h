#pragma once
// The Z-key screenshot aid of the played scenes (the menu and the battle): "Screenshots" with a
// ScreenshotManager that saves "Screenie N.png" in the working folder at the game's own speed.

namespace dh {

class ScreenshotManager;
class World;

ScreenshotManager& BuildScreenshotAid(World& world);

}  // namespace dh
