/*
 * Every draw advances a 64-bit state by one multiply and add, and the ranges are built on those
 * 32-bit draws.
 */
#include "platform/core/random.h"

namespace dh {

void Random::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

float Random::UnitFromBits(uint32_t bits) {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 occur.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(bits >> 8) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) {
    float t = UnitFromBits(NextU32());
    return t >= 1.0f ? b : a + (b - a) * t;
}

int Random::Range(int a, int b) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (b <= a) return a;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Rejection sampling avoids modulo bias.
    uint32_t threshold = (0u - span) % span;
    // For span 3 the threshold is 2^32 mod 3 = 1: draw 0 is redrawn, the rest split evenly.
    uint32_t r;
    do r = NextU32();
    while (r < threshold);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

}  // namespace dh
