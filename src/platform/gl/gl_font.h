#pragma once
// A TrueType font baked once into a single-channel atlas (stb_truetype): Latin-1 glyphs at one
// pixel size, scaled for every label size. The atlas also holds a small solid patch so plain
// rectangles and text share one texture and one draw call, and leaves its lower half to the
// interface's pictures (picture_atlas.h).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dh::gl {

struct GlyphQuad {
    float x0, y0, x1, y1;  // pixels, y up, relative to the pen at the baseline
    float u0, v0, u1, v1;
};

class Font {
  public:
    static constexpr int kFirstChar = 32;
    static constexpr int kCharCount = 224;  // up to U+00FF
    // Latin-1 at 56 pixels fills about 300 rows of 1024 columns: the upper half holds the glyphs.
    static constexpr int kAtlasWidth = 1024;
    static constexpr int kAtlasHeight = 1024;
    static constexpr int kGlyphRows = 512;
    static constexpr float kBakePixels = 56;

    // Reads and bakes the TTF file; false (with `error`) when it cannot.
    bool Load(const std::string& ttfPath, std::string& error);
    const std::vector<unsigned char>& atlas() const { return atlas_; }
    // Texture coordinates of the solid patch's centre.
    float solidU() const { return 2.0f / kAtlasWidth; }
    float solidV() const { return 2.0f / kAtlasHeight; }

    // One glyph at `pixels` size; advances `penX`. Unknown code points draw as '?'.
    GlyphQuad Glyph(char32_t codePoint, float pixels, float& penX) const;
    float Advance(char32_t codePoint, float pixels) const;
    // Line height, ascent at `pixels` size.
    float LineHeight(float pixels) const { return lineGap_ * pixels / kBakePixels; }
    float Ascent(float pixels) const { return ascent_ * pixels / kBakePixels; }

  private:
    struct Baked {
        unsigned short x0, y0, x1, y1;
        float xoff, yoff, xadvance;
    };
    int Index(char32_t codePoint) const;

    std::vector<unsigned char> atlas_;
    std::array<Baked, kCharCount> chars_{};
    float ascent_ = 0, lineGap_ = 0;
};

// The next code point of UTF-8 text starting at `i` (advanced past it); U+FFFD for bad bytes.
char32_t NextCodePoint(std::string_view text, size_t& i);

}  // namespace dh::gl
