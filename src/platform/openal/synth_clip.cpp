#include "platform/openal/synth_clip.h"

#include <algorithm>
#include <cmath>

namespace dh {

namespace {

constexpr float kTau = 6.2831853f;

bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// A repeatable noise source, so a clip sounds the same on every run.
struct Noise {
    uint32_t state = 0x12345678u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits, 0 to 16777215, are scaled to the range from -1 up to just below 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace

SynthVoice SynthVoiceForName(std::string_view n) {
    if (Has(n, "theme") || Has(n, "music")) return SynthVoice::Music;
    if (Has(n, "kill") || Has(n, "finish")) return SynthVoice::Kill;
    if (Has(n, "hurt") || Has(n, "pain")) return SynthVoice::Hurt;
    if (Has(n, "kick") || Has(n, "thud")) return SynthVoice::Kick;
    if (Has(n, "flesh") || Has(n, "landed")) return SynthVoice::Flesh;
    if (Has(n, "woosh") || Has(n, "whoosh") || Has(n, "swing")) return SynthVoice::Swoosh;
    if (Has(n, "stab") || Has(n, "slash")) return SynthVoice::Stab;
    if (Has(n, "shield") || Has(n, "block") || Has(n, "clang")) return SynthVoice::Clang;
    if (Has(n, "click") || Has(n, "button") || Has(n, "tap")) return SynthVoice::Click;
    return SynthVoice::Blip;
}

std::vector<int16_t> SynthesizeClip(std::string_view clipName, float seconds) {
    const SynthVoice voice = SynthVoiceForName(clipName);
    if (voice == SynthVoice::Music)
        seconds = 8;
    else
        seconds = std::clamp(std::isfinite(seconds) ? seconds : 0.2f, 0.02f, 3.0f);
    const auto count = static_cast<size_t>(seconds * kSynthSampleRate);
    std::vector<int16_t> out(count);
    Noise noise;
    float low = 0;    // one-pole low-pass state
    float phase = 0;  // an oscillator whose pitch glides
    // A minor phrase for the music: eight beats, a bass note and an arpeggio above it.
    const int bass[8] = {-24, -24, -21, -21, -19, -19, -17, -16};
    const int arp[4] = {0, 3, 7, 12};
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSynthSampleRate;
        const float u = t / seconds;  // 0..1 through the clip
        float s = 0;
        switch (voice) {
            case SynthVoice::Swoosh: {
                // Noise through a low-pass that opens and closes: air past a blade.
                const float cutoff = 0.05f + 0.4f * std::sin(3.14159f * u);
                low += cutoff * (noise.Next() - low);
                s = low * std::sin(3.14159f * u) * 1.6f;
                break;
            }
            case SynthVoice::Stab: {
                const float env = std::exp(-t * 18);
                low += 0.3f * (noise.Next() - low);
                s = env * (0.6f * std::sin(kTau * 110 * t * (1 - 0.5f * u)) + 0.5f * low);
                break;
            }
            case SynthVoice::Clang: {
                const float env = std::exp(-t * 7);
                s = env * (0.4f * std::sin(kTau * 523 * t) + 0.3f * std::sin(kTau * 1187 * t) +
                           0.2f * std::sin(kTau * 1735 * t) + 0.3f * noise.Next() * std::exp(-t * 60));
                break;
            }
            case SynthVoice::Click:
                s = std::exp(-t * 120) * std::sin(kTau * 1800 * t);
                break;
            case SynthVoice::Music: {
                const float beat = t * 2;  // 120 beats a minute
                const int b = static_cast<int>(beat) % 8;
                const float inBeat = beat - std::floor(beat);
                const float sixteenth = beat * 4;
                const int a = static_cast<int>(sixteenth) % 4;
                const float inStep = sixteenth - std::floor(sixteenth);
                s = 0.35f * std::sin(kTau * Note(bass[b]) * t) * (1 - 0.5f * inBeat) +
                    0.18f * std::sin(kTau * Note(bass[b] + 24 + arp[a]) * t) * std::exp(-inStep * 6);
                break;
            }
            case SynthVoice::Blip:
                s = 0.5f * std::exp(-t * 20) * std::sin(kTau * 660 * t);
                break;
            case SynthVoice::Flesh: {
                // A blade biting: a bright tick, then a dull crunch of noise over a falling thump.
                low += 0.18f * (noise.Next() - low);
                const float tick = 0.35f * std::exp(-t * 220) * std::sin(kTau * 2400 * t);
                phase += kTau * (150 - 90 * std::min(1.0f, t * 8)) / kSynthSampleRate;
                s = tick + std::exp(-t * 14) * (0.55f * std::sin(phase) + 0.9f * low);
                break;
            }
            case SynthVoice::Kick: {
                // A foot on a body: a low thump that drops in pitch, with a puff of dark noise.
                low += 0.06f * (noise.Next() - low);
                phase += kTau * (95 - 50 * std::min(1.0f, t * 10)) / kSynthSampleRate;
                s = std::exp(-t * 16) * (0.85f * std::sin(phase) + 1.4f * low * std::exp(-t * 30));
                break;
            }
            case SynthVoice::Kill: {
                // The last blow: a hard crack, a long low boom and a falling ring of steel.
                low += 0.25f * (noise.Next() - low);
                phase += kTau * (70 - 25 * u) / kSynthSampleRate;
                const float crack = 0.8f * low * std::exp(-t * 40);
                const float boom = 0.7f * std::sin(phase) * std::exp(-t * 4.5f);
                const float ring = 0.22f * std::sin(kTau * (990 - 400 * u) * t) * std::exp(-t * 5);
                s = crack + boom + ring;
                break;
            }
            case SynthVoice::Hurt: {
                // A hit taken: a heavy body thud and a short falling grunt of a buzzy voice.
                low += 0.1f * (noise.Next() - low);
                const float pitch = 170 - 60 * u + 6 * std::sin(kTau * 7 * t);
                phase += kTau * pitch / kSynthSampleRate;
                const float buzz = std::sin(phase) + 0.5f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase);
                const float voiceEnv = std::min(1.0f, t / 0.03f) * std::exp(-t * 6);
                s = 0.9f * low * std::exp(-t * 25) + 0.28f * buzz * voiceEnv;
                break;
            }
        }
        // Short fades at both ends so no clip starts or stops with a click.
        const float edge = std::min({1.0f, t / 0.004f, (seconds - t) / 0.004f});
        out[i] = static_cast<int16_t>(std::clamp(s * edge, -1.0f, 1.0f) * 26000.0f);
    }
    return out;
}

}  // namespace dh
