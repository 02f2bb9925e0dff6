/*
 * Turns shapes and glyphs into one list of triangles and draws them over the picture with alpha
 * blending. Create and then Finish prepare the program, and SetFont must follow before shapes are
 * added, since plain shapes also take their texture coordinates from the font. In a frame, Begin
 * empties the list, the shape methods append to it, and End uploads and draws it. Triangles are
 * drawn in the order they were added, so later shapes cover earlier ones.
 */
#include "platform/gl/gl_batch2d.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/gl_math.h"
#include "platform/gl/gl_shader.h"

namespace dh::gl {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 outColor;
void main() {
    outColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

}  // namespace

void Batch2D::Create() {
    program_ = StartProgram(kVertex, kFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Must be bound before the attribute pointers are set, as each pointer records the buffer
    // bound at that moment. The offsets follow Vertex: position at float 0, texture coordinates at
    // 2, colour at 4.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    glGenTextures(1, &texture_);
    vertices_.reserve(16384);
}

void Batch2D::Finish() {
    FinishProgram(program_);
    projLocation_ = glGetUniformLocation(program_, "uProj");
}

void Batch2D::Destroy() {
    if (texture_) glDeleteTextures(1, &texture_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    texture_ = vbo_ = vao_ = program_ = 0;
    bufferBytes_ = 0;  // a new buffer has no room yet
}

void Batch2D::SetFont(const Font* font) {
    font_ = font;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are packed one byte per texel; the default alignment of 4 would misread any width that
    // is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasWidth, Font::kAtlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 font->atlas().data());
    // The default minifying filter needs mipmaps, and with level 0 alone the texture would count
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Batch2D::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    vertices_.clear();
}

void Batch2D::Rect(float x0, float y0, float x1, float y1, Color c) {
    Quad({x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, c);
}

void Batch2D::Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color colour) {
    const float u = font_->solidU(), v = font_->solidV();
    // Two triangles sharing the diagonal from a to c. All corners sample the font's solid point,
    // so the shader's coverage is the same over the whole quad.
    for (Vec2 p : {a, b, c, a, c, d}) Push(p.x, p.y, u, 1 - v, colour);
}

void Batch2D::Textured(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       Color c) {
    Push(x0, y0, u0, v0, c);
    Push(x1, y0, u1, v0, c);
    Push(x1, y1, u1, v1, c);
    Push(x0, y0, u0, v0, c);
    Push(x1, y1, u1, v1, c);
    Push(x0, y1, u0, v1, c);
}

void Batch2D::RoundedRect(float x0, float y0, float x1, float y1, float radius, const float (&disc)[4],
                          Color c) {
    // At most half the shorter side: a 100 by 40 rectangle with radius 30 gets 20, and its side
    // columns shrink to nothing. The pieces below meet without overlapping, so a translucent
    // colour is not blended twice.
    const float r = std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f);
    if (r < 0.75f) {
        Rect(x0, y0, x1, y1, c);
        return;
    }
    // The middle column, the two side columns between the corners, and a quarter disc per corner.
    Rect(x0 + r, y0, x1 - r, y1, c);
    Rect(x0, y0 + r, x0 + r, y1 - r, c);
    Rect(x1 - r, y0 + r, x1, y1 - r, c);
    const float u0 = disc[0], v0 = disc[1], u1 = disc[2], v1 = disc[3];
    const float uc = (u0 + u1) * 0.5f, vc = (v0 + v1) * 0.5f;
    Textured(x0, y0, x0 + r, y0 + r, u0, v0, uc, vc, c);
    Textured(x1 - r, y0, x1, y0 + r, uc, v0, u1, vc, c);
    Textured(x0, y1 - r, x0 + r, y1, u0, vc, uc, v1, c);
    Textured(x1 - r, y1 - r, x1, y1, uc, vc, u1, v1, c);
}

void Batch2D::RoundedRing(float x0, float y0, float x1, float y1, float radius, float width, Color c) {
    // At least the border width, so the inner arc's radius r - w cannot go negative. Radius 10 and
    // width 2 give arcs between 10 and 8; radius 0 and width 3 give filled quarter discs of radius
    // 3.
    const float r = std::max(width, std::min(radius, std::min(x1 - x0, y1 - y0) * 0.5f));
    const float w = std::min(width, r);
    Rect(x0 + r, y0, x1 - r, y0 + w, c);
    Rect(x0 + r, y1 - w, x1 - r, y1, c);
    Rect(x0, y0 + r, x0 + w, y1 - r, c);
    Rect(x1 - w, y0 + r, x1, y1 - r, c);
    const float u = font_->solidU(), v = 1 - font_->solidV();
    // Top right, top left, bottom left, bottom right: the order in which the quarter turns from
    // angle 0 reach them, so centre k goes with the arc starting at k times 90 degrees.
    const Vec2 centres[4] = {{x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}, {x1 - r, y0 + r}};
    constexpr int kSteps = 8;
    for (int k = 0; k < 4; ++k) {
        const float from = static_cast<float>(k) * 1.5707963f;
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = from + 1.5707963f * static_cast<float>(i) / kSteps;
            const float a1 = from + 1.5707963f * static_cast<float>(i + 1) / kSteps;
            const Vec2 c0{std::cos(a0), std::sin(a0)}, c1{std::cos(a1), std::sin(a1)};
            const Vec2 o0 = centres[k] + c0 * r, o1 = centres[k] + c1 * r;
            const Vec2 i0 = centres[k] + c0 * (r - w), i1 = centres[k] + c1 * (r - w);
            Push(o0.x, o0.y, u, v, c);
            Push(o1.x, o1.y, u, v, c);
            Push(i1.x, i1.y, u, v, c);
            Push(o0.x, o0.y, u, v, c);
            Push(i1.x, i1.y, u, v, c);
            Push(i0.x, i0.y, u, v, c);
        }
    }
}

// SetFont must have run first, as this writes into the storage it allocated. The pixels are
// tightly packed rows of the full atlas width.
void Batch2D::UploadRows(int y, int rows, const unsigned char* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, Font::kAtlasWidth, rows, GL_RED, GL_UNSIGNED_BYTE, pixels);
}

void Batch2D::Pie(Vec2 centre, Vec2 radius, float from, float sweep, Color c) {
    const float u = font_->solidU(), v = 1 - font_->solidV();
    // No step turns by more than 0.15 radians: a half turn gives 3.1416 / 0.15 = 20.9, so 21
    // triangles. The minimum of 1 keeps a zero sweep from dividing by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 0.15f)));
    for (int i = 0; i < steps; ++i) {
        const float a0 = from + sweep * static_cast<float>(i) / static_cast<float>(steps);
        const float a1 = from + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        Push(centre.x, centre.y, u, v, c);
        Push(centre.x + radius.x * std::cos(a0), centre.y + radius.y * std::sin(a0), u, v, c);
        Push(centre.x + radius.x * std::cos(a1), centre.y + radius.y * std::sin(a1), u, v, c);
    }
}

void Batch2D::Glyph(const GlyphQuad& q, float penX, float baseline, Color c) {
    (void)penX;
    // The quad's x values are used as they are, so they must already include the pen position;
    // only y is shifted. With baseline 100, y0 = -3 and y1 = 12 span 97 to 112.
    const float x0 = q.x0, x1 = q.x1, y0 = baseline + q.y0, y1 = baseline + q.y1;
    Push(x0, y0, q.u0, q.v0, c);
    Push(x1, y0, q.u1, q.v0, c);
    Push(x1, y1, q.u1, q.v1, c);
    Push(x0, y0, q.u0, q.v0, c);
    Push(x1, y1, q.u1, q.v1, c);
    Push(x0, y1, q.u0, q.v1, c);
}

void Batch2D::End() {
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    const Mat4 proj = Mat4::Ortho(0, static_cast<float>(width_), 0, static_cast<float>(height_));
    glUniformMatrix4fv(projLocation_, 1, GL_FALSE, proj.m.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    if (bytes > bufferBytes_) {
        // Twice the need, so a slowly growing frame does not reallocate each time: 3000 vertices
        // of 32 bytes take 96000 bytes and reserve 192000, enough for 6000.
        bufferBytes_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
}

}  // namespace dh::gl
