#include "platform/gl/procedural_texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace dh::gl {

namespace {

bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// Tileable value noise in [0, 1] with `cells` cells across.
float ValueNoise(float u, float v, int cells, uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int cx, int cy) {
        cx = ((cx % cells) + cells) % cells;
        cy = ((cy % cells) + cells) % cells;
        return static_cast<float>(Hash(seed ^ (static_cast<uint32_t>(cx) * 73856093u + static_cast<uint32_t>(cy) * 19349663u)) & 0xffff) / 65535.0f;
    };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

}  // namespace

TexturePattern PatternForName(std::string_view name) {
    if (Has(name, "stone") || Has(name, "tile") || Has(name, "brick")) return TexturePattern::Tiles;
    if (Has(name, "sand") || Has(name, "dirt")) return TexturePattern::Sand;
    if (Has(name, "grass")) return TexturePattern::Grass;
    if (Has(name, "wood") || Has(name, "plank")) return TexturePattern::Planks;
    return TexturePattern::Noise;
}

std::vector<uint8_t> MakePattern(std::string_view name, int size) {
    uint32_t seed = 2166136261u;
    for (char c : name) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    const TexturePattern pattern = PatternForName(name);
    std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            const float fine = ValueNoise(u, v, 32, seed), coarse = ValueNoise(u, v, 4, seed + 1);
            float l = 0.8f;
            switch (pattern) {
                case TexturePattern::Tiles: {
                    // Four rows of stones, every other row shifted by half a stone; dark mortar.
                    const float row = v * 4;
                    const float shift = static_cast<int>(row) % 2 ? 0.5f : 0.0f;
                    const float col = u * 4 + shift;
                    const float ex = std::abs(col - std::round(col)), ey = std::abs(row - std::round(row));
                    const bool mortar = ex < 0.04f || ey < 0.04f;
                    l = mortar ? 0.35f : 0.7f + 0.2f * coarse + 0.1f * fine;
                    break;
                }
                case TexturePattern::Sand: l = 0.78f + 0.12f * coarse + 0.1f * fine; break;
                case TexturePattern::Grass: l = 0.6f + 0.25f * fine + 0.15f * coarse; break;
                case TexturePattern::Planks: {
                    const float plank = v * 6;
                    const float ey = std::abs(plank - std::round(plank));
                    l = ey < 0.05f ? 0.3f : 0.65f + 0.2f * ValueNoise(u * 0.25f, v, 16, seed + 2) + 0.1f * fine;
                    break;
                }
                case TexturePattern::Noise: l = 0.7f + 0.2f * coarse + 0.1f * fine; break;
            }
            out[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::clamp(l, 0.0f, 1.0f) * 255.0f);
        }
    return out;
}

}  // namespace dh::gl
