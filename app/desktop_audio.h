#pragma once
// Sound for the desktop game: the OpenAL backend where it was built and a device answers, else
// the headless one (silence, same timing). Must be made before the first scene opens.

namespace dh {
class Log;
class World;
}  // namespace dh

void InstallDesktopAudio(dh::World& world, dh::Log& log, bool mute);
