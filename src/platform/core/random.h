#pragma once
// The world's seedable random source (PCG32). Same seed, same sequence, on every platform.

#include <cstdint>

namespace dh {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Uniform in [a, b], both ends possible.
    float Range(float a, float b);
    // Uniform in [a, b); a when the range is empty.
    int Range(int a, int b);
    // Uniform in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    // The fraction in [0, 1] a 32-bit draw maps to: the lowest draw gives 0, the highest 1.
    static float UnitFromBits(uint32_t bits);

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace dh
