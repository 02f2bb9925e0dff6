/*
 * Plays voices through OpenAL. Each voice occupies a slot with its own source, created up front,
 * and sounds are synthesized on first use and kept in buffers by clip name. Pausing has two
 * layers, a flag per slot and allPaused_, and a source is started only when neither holds it back.
 * When no device or context could be opened, context_ stays null and the voice calls do nothing.
 */
#include "platform/openal/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/log/log.h"
#include "platform/openal/synth_clip.h"

namespace dh {

namespace {

// Makes music loop from the start even when the caller did not ask for it; SetVoiceLoop can still
// change that later.
bool Loops(const std::string& clip) { return SynthVoiceForName(clip) == SynthVoice::Music; }

// The sound libraries print their search for a device (ALSA's "cannot find card '0'", ...) straight
// to stderr. While a device is opened stderr goes to a scratch file; what they said is kept in the
// log at info level, and the game says in one line of its own whether it plays silently.
class CapturedStderr {
  public:
    CapturedStderr() {
        // Flushed before the switch so that text already buffered reaches the real stderr, not the
        // scratch file.
        std::fflush(stderr);
        scratch_ = std::tmpfile();
        // saved_ doubles as the "capturing" flag: at -1 stderr was left alone and Release returns
        // an empty text.
        saved_ = scratch_ ? ::dup(STDERR_FILENO) : -1;
        if (saved_ >= 0) ::dup2(::fileno(scratch_), STDERR_FILENO);
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    ~CapturedStderr() { Release(); }

    // Puts stderr back and returns what was written to it meanwhile.
    std::string Release() {
        std::string text;
        if (saved_ < 0) return text;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        // Makes a second Release a no-op, so the destructor may follow an explicit call.
        saved_ = -1;
        // Writing left the shared file position at the end; without this the read below would find
        // nothing.
        std::rewind(scratch_);
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0;)
            text.append(buffer, got);
        std::fclose(scratch_);
        scratch_ = nullptr;
        return text;
    }

  private:
    std::FILE* scratch_ = nullptr;
    int saved_ = -1;
};

}  // namespace

OpenAlAudioBackend::OpenAlAudioBackend(Log& log) {
    CapturedStderr quiet;
    ALCdevice* device = alcOpenDevice(nullptr);
    // Stderr is restored before anything is logged, so log output cannot land in the scratch file.
    if (const std::string said = quiet.Release(); !said.empty())
        log.Info("the sound libraries, looking for a device: " + said);
    if (!device) {
        log.Warning("no sound device: the game plays silently");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        log.Warning("the sound device would not start: the game plays silently");
        return;
    }
    // Stored only once the context is current: a non-null context_ tells the other methods that
    // the sources can be used.
    device_ = device;
    context_ = context;
    for (Slot& s : slots_) alGenSources(1, &s.source);
    buffers_.reserve(16);
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    if (!context_) return;
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source. Both need the current context, so that is torn down last.
    for (Slot& s : slots_) {
        alSourceStop(s.source);
        alDeleteSources(1, &s.source);
    }
    for (const Buffer& b : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

OpenAlAudioBackend::Slot* OpenAlAudioBackend::Find(VoiceId voice) {
    // Zero marks a free slot, so looking it up would otherwise return an unused one.
    if (!context_ || voice == 0) return nullptr;
    for (Slot& s : slots_)
        if (s.voice == voice) return &s;
    return nullptr;
}

unsigned OpenAlAudioBackend::BufferFor(const std::string& clip, float seconds) {
    for (const Buffer& b : buffers_)
        if (b.clip == clip) return b.buffer;
    const std::vector<int16_t> samples = SynthesizeClip(clip, seconds);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go at return. The size is in bytes: 1000
    // samples are passed as 2000.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 kSynthSampleRate);
    buffers_.push_back({clip, buffer});
    return buffer;
}

void OpenAlAudioBackend::StartVoice(const VoiceStart& start) {
    if (!context_ || start.clip.name().empty()) return;
    Slot* slot = nullptr;
    for (Slot& s : slots_) {
        ALint state = AL_STOPPED;
        alGetSourcei(s.source, AL_SOURCE_STATE, &state);
        if (s.voice == 0 || state == AL_STOPPED) {  // a held voice that never played is INITIAL
            slot = &s;
            break;
        }
    }
    // With every slot busy the new sound is dropped; no playing voice is cut off for it.
    if (!slot) return;
    slot->voice = start.voice;
    slot->volume = start.volume;
    slot->paused = start.paused;
    // OpenAL does not accept a new buffer on a playing or paused source, so the stop comes first.
    alSourceStop(slot->source);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(BufferFor(start.clip.name(), start.clip.duration())));
    alSourcei(slot->source, AL_LOOPING, start.loop || Loops(start.clip.name()) ? AL_TRUE : AL_FALSE);
    alSourcef(slot->source, AL_GAIN, start.volume);
    // A voice started during a global pause stays in the INITIAL state until SetAllPaused(false)
    // plays it.
    if (!start.paused && !allPaused_) alSourcePlay(slot->source);
}

void OpenAlAudioBackend::StopVoice(VoiceId voice) {
    if (Slot* s = Find(voice)) {
        alSourceStop(s->source);
        s->voice = 0;
    }
}

void OpenAlAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    Slot* s = Find(voice);
    if (!s) return;
    // Recorded even during a global pause, so that SetAllPaused(false) knows which voices to leave
    // paused.
    s->paused = paused;
    if (paused) alSourcePause(s->source);
    else if (!allPaused_) alSourcePlay(s->source);
}

void OpenAlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (Slot* s = Find(voice)) {
        s->volume = volume;
        alSourcef(s->source, AL_GAIN, volume);
    }
}

void OpenAlAudioBackend::SetVoiceLoop(VoiceId voice, bool loop) {
    if (Slot* s = Find(voice)) alSourcei(s->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::SetAllPaused(bool paused) {
    allPaused_ = paused;
    if (!context_) return;
    for (Slot& s : slots_) {
        if (s.voice == 0) continue;
        if (paused) {
            ALint state = AL_STOPPED;
            alGetSourcei(s.source, AL_SOURCE_STATE, &state);
            if (state == AL_PLAYING) alSourcePause(s.source);
        } else if (!s.paused) {
            ALint state = AL_STOPPED;
            alGetSourcei(s.source, AL_SOURCE_STATE, &state);
            // A voice that has finished is STOPPED and is passed over, since playing it would
            // start it again from the beginning.
            if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(s.source);
        }
    }
}

}  // namespace dh
