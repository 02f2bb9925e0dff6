#include "platform/gl/gl_font.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace dh::gl {

bool Font::Load(const std::string& ttfPath, std::string& error) {
    std::ifstream in(ttfPath, std::ios::binary);
    if (!in) {
        error = "cannot read font " + ttfPath;
        return false;
    }
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    std::array<stbtt_bakedchar, kCharCount> baked{};
    const int rows = stbtt_BakeFontBitmap(ttf.data(), 0, kBakePixels, atlas_.data(), kAtlasSize, kAtlasSize - 8,
                                          kFirstChar, kCharCount, baked.data());
    if (rows <= 0) {
        error = "font " + ttfPath + " does not fit its atlas or is not a TrueType font";
        return false;
    }
    for (size_t i = 0; i < baked.size(); ++i)
        chars_[i] = {baked[i].x0, baked[i].y0, baked[i].x1, baked[i].y1, baked[i].xoff, baked[i].yoff, baked[i].xadvance};
    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf.data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakePixels);
    ascent_ = static_cast<float>(ascent) * scale;
    lineGap_ = static_cast<float>(ascent - descent + gap) * scale;
    // The solid patch: the bottom rows of the atlas, kept free above.
    for (int y = kAtlasSize - 4; y < kAtlasSize; ++y)
        for (int x = 0; x < 4; ++x) atlas_[static_cast<size_t>(y) * kAtlasSize + static_cast<size_t>(x)] = 255;
    solidUv_ = 2.0f / kAtlasSize;
    solidUv_ = 2.0f / kAtlasSize;
    return true;
}

int Font::Index(char32_t codePoint) const {
    if (codePoint >= static_cast<char32_t>(kFirstChar) && codePoint < static_cast<char32_t>(kFirstChar + kCharCount))
        return static_cast<int>(codePoint) - kFirstChar;
    return '?' - kFirstChar;
}

float Font::Advance(char32_t codePoint, float pixels) const {
    return chars_[static_cast<size_t>(Index(codePoint))].xadvance * pixels / kBakePixels;
}

GlyphQuad Font::Glyph(char32_t codePoint, float pixels, float& penX) const {
    const Baked& b = chars_[static_cast<size_t>(Index(codePoint))];
    const float s = pixels / kBakePixels;
    const float inv = 1.0f / kAtlasSize;
    GlyphQuad q{};
    q.x0 = penX + b.xoff * s;
    q.x1 = q.x0 + static_cast<float>(b.x1 - b.x0) * s;
    // stb's y runs down from the baseline; ours runs up.
    q.y1 = -b.yoff * s;
    q.y0 = q.y1 - static_cast<float>(b.y1 - b.y0) * s;
    q.u0 = static_cast<float>(b.x0) * inv;
    q.u1 = static_cast<float>(b.x1) * inv;
    q.v0 = static_cast<float>(b.y1) * inv;  // bottom of the glyph
    q.v1 = static_cast<float>(b.y0) * inv;
    penX += b.xadvance * s;
    return q;
}

char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = extra == 0 ? c : static_cast<char32_t>(c & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cont = byte(i + static_cast<size_t>(k));
        if ((cont >> 6) != 2) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace dh::gl
