/*
 * Turns a resource name into a square greyscale picture. MakePattern hashes the name into a seed,
 * lets PatternForName choose a pattern by the words in it, and fills the noise lattices from that
 * seed. Each pixel then mixes noise samples with the pattern's joints, if it has them, into a
 * brightness stored as one byte. No state outlives a call, so equal names and sizes give equal
 * pictures.
 */
#include "platform/gl/procedural_texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dh::gl {

namespace {

bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Tileable value noise in [0, 1] with `cells` cells across. The lattice's values are worked out
// once per picture rather than four times per sample: hashing them was most of the time a ground
// texture took at start.
class ValueNoise {
  public:
    ValueNoise(int cells, uint32_t seed)
        : cells_(cells), lattice_(static_cast<size_t>(cells) * static_cast<size_t>(cells)) {
        for (int cy = 0; cy < cells; ++cy)
            for (int cx = 0; cx < cells; ++cx) {
                // Unsigned products wrap harmlessly here; the low 16 bits of the hash then become
                // a value from 0 to 1 inclusive.
                const uint32_t h = Hash(
                    seed ^ (static_cast<uint32_t>(cx) * 73856093u + static_cast<uint32_t>(cy) * 19349663u));
                lattice_[Slot(cx, cy)] = static_cast<float>(h & 0xffff) / 65535.0f;
            }
    }

    float operator()(float u, float v) const {
        const float x = u * static_cast<float>(cells_), y = v * static_cast<float>(cells_);
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        // Wrapping the far corner blends the right edge into the left: with 4 cells, u = 0.9 gives
        // x = 3.6, which lies between columns 3 and 0.
        const int xa = Wrap(x0), xb = Wrap(x0 + 1), ya = Wrap(y0), yb = Wrap(y0 + 1);
        const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const float a = At(xa, ya) + (At(xb, ya) - At(xa, ya)) * sx;
        const float b = At(xa, yb) + (At(xb, yb) - At(xa, yb)) * sx;
        return a + (b - a) * sy;
    }

  private:
    // The remainder of a negative is negative in C++, so with 4 cells -1 stays -1 until the
    // addition turns it into 3.
    int Wrap(int c) const { return ((c % cells_) + cells_) % cells_; }
    size_t Slot(int cx, int cy) const {
        return static_cast<size_t>(cy) * static_cast<size_t>(cells_) + static_cast<size_t>(cx);
    }
    float At(int cx, int cy) const { return lattice_[Slot(cx, cy)]; }

    int cells_;
    std::vector<float> lattice_;
};

}  // namespace

TexturePattern PatternForName(std::string_view name) {
    // The first match wins and case matters: "sandstone" gives Tiles, not Sand, and "Stone" falls
    // through to Noise.
    if (Has(name, "stone") || Has(name, "tile") || Has(name, "brick")) return TexturePattern::Tiles;
    if (Has(name, "sand") || Has(name, "dirt")) return TexturePattern::Sand;
    if (Has(name, "grass")) return TexturePattern::Grass;
    if (Has(name, "wood") || Has(name, "plank")) return TexturePattern::Planks;
    return TexturePattern::Noise;
}

std::vector<uint8_t> MakePattern(std::string_view name, int size) {
    uint32_t seed = 2166136261u;
    // The cast stops bytes above 127 being sign-extended where char is signed, which would make
    // the seed differ between platforms.
    for (char c : name) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    const TexturePattern pattern = PatternForName(name);
    const ValueNoise fineNoise(32, seed), coarseNoise(4, seed + 1), grainNoise(16, seed + 2);
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            const float fine = fineNoise(u, v), coarse = coarseNoise(u, v);
            float l = 0.8f;
            switch (pattern) {
                case TexturePattern::Tiles: {
                    // Four rows of stones, every other row shifted by half a stone; dark mortar.
                    const float row = v * 4;
                    const float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
                    const float col = u * 4 + shift;
                    // Distance to the nearest joint, measured in stones: at size 256 a stone is 64
                    // pixels wide, so 0.04 on either side makes mortar about 5 pixels thick.
                    const float ex = std::abs(col - std::round(col)), ey = std::abs(row - std::round(row));
                    const bool mortar = ex < 0.04f || ey < 0.04f;
                    l = mortar ? 0.35f : 0.7f + 0.2f * coarse + 0.1f * fine;
                    break;
                }
                case TexturePattern::Sand:
                    l = 0.78f + 0.12f * coarse + 0.1f * fine;
                    break;
                case TexturePattern::Grass:
                    l = 0.6f + 0.25f * fine + 0.15f * coarse;
                    break;
                case TexturePattern::Planks: {
                    const float plank = v * 6;
                    const float ey = std::abs(plank - std::round(plank));
                    // A quarter of u spans only 4 of the 16 grain cells, which draws the grain out
                    // along the plank.
                    l = ey < 0.05f ? 0.3f : 0.65f + 0.2f * grainNoise(u * 0.25f, v) + 0.1f * fine;
                    break;
                }
                case TexturePattern::Noise:
                    l = 0.7f + 0.2f * coarse + 0.1f * fine;
                    break;
            }
            // The clamp absorbs rounding just above 1 before narrowing; the cast truncates, so
            // mortar at 0.35 is stored as 89.
            out[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::clamp(l, 0.0f, 1.0f) * 255.0f);
        }
    return out;
}

}  // namespace dh::gl
