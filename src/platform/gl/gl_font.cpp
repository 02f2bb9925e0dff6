/*
 * Bakes a TrueType file into a glyph atlas and turns code points into quads that sample it. Load
 * fills the atlas, the glyph boxes and the line measures at one bake size; Glyph and Advance scale
 * those to the size asked for, and both find their entry through Index. NextCodePoint stands apart
 * from the font and splits UTF-8 text into the code points these methods take.
 */
#include "platform/gl/gl_font.h"

#include <cstdio>
#include <memory>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace dh::gl {

bool Font::Load(const std::string& ttfPath, std::string& error) {
    // One read of the whole file: in the browser build, reading it a byte at a time through a
    // stream took ten times as long as baking it.
    std::vector<unsigned char> ttf;
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(ttfPath.c_str(), "rb"),
                                                                 &std::fclose);
        // A file that cannot be opened or measured gives -1 and an empty one 0; both end in the
        // same read error below.
        const long size = in && std::fseek(in.get(), 0, SEEK_END) == 0 ? std::ftell(in.get()) : -1;
        if (size > 0) ttf.resize(static_cast<size_t>(size));
        const bool read = size > 0 && std::fseek(in.get(), 0, SEEK_SET) == 0 &&
                          std::fread(ttf.data(), 1, ttf.size(), in.get()) == ttf.size();
        if (!read) {
            error = "cannot read font " + ttfPath;
            return false;
        }
    }
    atlas_.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    std::array<stbtt_bakedchar, kCharCount> baked{};
    // stb_truetype returns the first unused row when all characters fit, and zero or less
    // otherwise. It is told of only kGlyphRows rows, which keeps glyphs out of the lower half.
    const int rows = stbtt_BakeFontBitmap(ttf.data(), 0, kBakePixels, atlas_.data(), kAtlasWidth, kGlyphRows,
                                          kFirstChar, kCharCount, baked.data());
    if (rows <= 0) {
        error = "font " + ttfPath + " does not fit its atlas or is not a TrueType font";
        return false;
    }
    for (size_t i = 0; i < baked.size(); ++i)
        chars_[i] = {baked[i].x0,   baked[i].y0,   baked[i].x1,      baked[i].y1,
                     baked[i].xoff, baked[i].yoff, baked[i].xadvance};
    stbtt_fontinfo info;
    stbtt_InitFont(&info, ttf.data(), 0);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakePixels);
    ascent_ = static_cast<float>(ascent) * scale;
    // The descent is negative in stb_truetype, so subtracting it adds the depth below the
    // baseline.
    lineGap_ = static_cast<float>(ascent - descent + gap) * scale;
    // The solid patch: the bottom rows of the atlas, kept free above.
    for (int y = kAtlasHeight - 4; y < kAtlasHeight; ++y)
        for (int x = 0; x < 4; ++x)
            atlas_[static_cast<size_t>(y) * kAtlasWidth + static_cast<size_t>(x)] = 255;
    return true;
}

int Font::Index(char32_t codePoint) const {
    if (codePoint >= static_cast<char32_t>(kFirstChar) &&
        codePoint < static_cast<char32_t>(kFirstChar + kCharCount))
        return static_cast<int>(codePoint) - kFirstChar;
    return '?' - kFirstChar;
}

float Font::Advance(char32_t codePoint, float pixels) const {
    return chars_[static_cast<size_t>(Index(codePoint))].xadvance * pixels / kBakePixels;
}

// The quad is measured from penX and the baseline, at pixels / kBakePixels: 28 pixels halves every
// baked measure. The pen moves by the advance and not by the quad's width, so spaces move it too.
GlyphQuad Font::Glyph(char32_t codePoint, float pixels, float& penX) const {
    const Baked& b = chars_[static_cast<size_t>(Index(codePoint))];
    const float s = pixels / kBakePixels;
    const float invW = 1.0f / kAtlasWidth, invH = 1.0f / kAtlasHeight;
    GlyphQuad q{};
    q.x0 = penX + b.xoff * s;
    q.x1 = q.x0 + static_cast<float>(b.x1 - b.x0) * s;
    // stb's y runs down from the baseline; ours runs up.
    q.y1 = -b.yoff * s;
    q.y0 = q.y1 - static_cast<float>(b.y1 - b.y0) * s;
    q.u0 = static_cast<float>(b.x0) * invW;
    q.u1 = static_cast<float>(b.x1) * invW;
    q.v0 = static_cast<float>(b.y1) * invH;  // bottom of the glyph
    q.v1 = static_cast<float>(b.y0) * invH;
    penX += b.xadvance * s;
    return q;
}

// Needs i below text.size(). Good sequences move i past all their bytes; a bad one moves it by a
// single byte, so a loop over the text still ends and the next byte is read afresh.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    // The lead byte's top bits tell how many bytes follow; a stray continuation byte matches no
    // case and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return U'\uFFFD';
    }
    // The mask keeps the lead byte's payload. For E2 82 AC extra is 2, so cp goes from 2 to 0x82
    // and then to 0x20AC.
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
