/*
 * Adds an audio system on OpenAL to the world, unless the build lacks OpenAL or sound is muted;
 * then it adds nothing.
 */
#include "desktop_audio.h"

#include <memory>

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

#ifdef DUELHALL_HAVE_OPENAL
#include "platform/openal/openal_audio_backend.h"
#endif

void InstallDesktopAudio(dh::World& world, dh::Log& log, bool mute) {
#ifdef DUELHALL_HAVE_OPENAL
    if (!mute) world.AddSystem<dh::AudioSystem>(std::make_unique<dh::OpenAlAudioBackend>(log));
#else
    (void)world, (void)log, (void)mute;
#endif
}
