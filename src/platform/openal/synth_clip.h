#pragma once
// The game's sounds made at start rather than shipped: a clip's samples chosen from words in its
// name (a sword's swoosh, a stab, a shield's clang, a click, a music phrase; a blow landing on a
// body, a kick's thud, a killing blow, a hit taken), so any clip a sound list names is heard. Pure CPU code:
// the same name and length give the same samples.

#include <cstdint>
#include <string_view>
#include <vector>

namespace dh {

enum class SynthVoice : uint8_t { Swoosh, Stab, Clang, Click, Music, Blip, Flesh, Kick, Kill, Hurt };

inline constexpr int kSynthSampleRate = 22050;

SynthVoice SynthVoiceForName(std::string_view clipName);
// Mono 16-bit samples. Music is one phrase (at most 8 s) meant to loop; the rest last `seconds`
// (kept within 0.02 to 3 s).
std::vector<int16_t> SynthesizeClip(std::string_view clipName, float seconds);

}  // namespace dh
