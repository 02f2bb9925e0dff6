#pragma once
// Coloured, textured triangles in screen pixels (y up), collected over a frame and drawn in one
// call with the font atlas bound. The vertex list keeps its capacity, so a steady frame allocates
// nothing once the largest frame has been seen.

#include <vector>

#include "platform/gl/gl_font.h"
#include "platform/math/vec.h"

namespace dh::gl {

class Batch2D {
  public:
    // Starts the program's compile; Finish waits for it (see StartProgram).
    void Create();
    void Finish();
    void Destroy();
    // Uploads the font's atlas.
    void SetFont(const Font* font);
    const Font* font() const { return font_; }

    void Begin(int width, int height);
    void Rect(float x0, float y0, float x1, float y1, Color c);
    // A quad by four corners (counter-clockwise from bottom-left), for tilted world labels.
    void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color colour);
    // A quad showing part of the atlas: (u0, v0) at the bottom-left corner, (u1, v1) at the top-right.
    void Textured(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c);
    // A rectangle with corners of `radius` pixels cut from the atlas's disc (its cell's u0, v0, u1, v1).
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, const float (&disc)[4], Color c);
    // The border alone of such a rectangle, `width` pixels wide (corners as arcs of triangles).
    void RoundedRing(float x0, float y0, float x1, float y1, float radius, float width, Color c);
    // Replaces rows [y, y + rows) of the atlas texture.
    void UploadRows(int y, int rows, const unsigned char* pixels);
    // A pie from angle `from` turning by `sweep` radians (anticlockwise when positive).
    void Pie(Vec2 centre, Vec2 radius, float from, float sweep, Color c);
    void Glyph(const GlyphQuad& q, float penX, float baseline, Color c);
    // Draws what was collected.
    void End();

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void Push(float x, float y, float u, float v, Color c) {
        vertices_.push_back({x, y, u, v, c.r, c.g, c.b, c.a});
    }

    const Font* font_ = nullptr;
    std::vector<Vertex> vertices_;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0, texture_ = 0;
    int projLocation_ = -1;
    int width_ = 1, height_ = 1;
    size_t bufferBytes_ = 0;
};

}  // namespace dh::gl
