/*
 * Builds one list of coloured triangles from the world's effect layer on the CPU, uploads it and
 * draws it in slices. Draw appends rings, then sparks, then the edge tint, and notes where each
 * part ends; Flush then draws those ranges under different depth states and matrices, so the order
 * of appending is also the order of drawing. Create has to run before Finish, and Finish before
 * Draw, which needs the uniform location. Destroy zeroes the handles and the buffer size, so
 * Create can start over in a restored context.
 */
#include "platform/gl/gl_effect_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/gl/gl_shader.h"
#include "platform/render/effect_layer.h"

namespace dh::gl {

namespace {

// `shape` picks the coverage: below 0 a streak (u runs tail 0 to head 1, v across -1..1), 0..1 a
// ring (uv over the disc's square, shape the inner radius), 2 the edge tint (u the ramp).
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// A ring with shape 0.5 has its middle at radius 0.75 and a half width of 0.25: it is solid within
// 0.0875 of the middle and fades to nothing at radii 0.5 and 1. A streak is 0.35 as strong at its
// tail as at its head and fades towards both sides.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vShape;
out vec4 outColor;
void main() {
    float a;
    if (vShape < 0.0) {
        a = (1.0 - vUv.y * vUv.y) * (0.35 + 0.65 * vUv.x);
    } else if (vShape <= 1.0) {
        float r = length(vUv);
        float mid = (1.0 + vShape) * 0.5;
        float halfWidth = (1.0 - vShape) * 0.5;
        a = 1.0 - smoothstep(halfWidth * 0.35, halfWidth, abs(r - mid));
    } else {
        a = vUv.x * vUv.x;
    }
    outColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Six vertices for each spark or ring, and 24 for the four quads of the edge tint. This is a
// starting size and not a limit: the list and the GL buffer both grow past it.
constexpr size_t kStartVertices = (EffectLayer::kMaxSparks + EffectLayer::kMaxRings) * 6 + 24;

// A vector of length 1e-5 or less has no usable direction, so the fallback comes back as it is,
// and the division cannot blow up.
Vec3 Normalised(Vec3 v, Vec3 fallback) {
    const float length = v.Length();
    return length > 1e-5f ? v / length : fallback;
}

}  // namespace

void EffectPass::Create() {
    program_ = StartProgram(kVertex, kFragment);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Offsets count floats and must follow the order of Vertex: position at 0, uv at 3, colour at
    // 5, shape at 9. A field added or moved there has to be matched here and in the shader's
    // locations.
    const auto at = [](size_t floats) { return reinterpret_cast<const void*>(floats * sizeof(float)); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(3));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(5));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(9));
    glBindVertexArray(0);
    vertices_.reserve(kStartVertices);
}

void EffectPass::Finish() {
    FinishProgram(program_);
    viewProjLocation_ = glGetUniformLocation(program_, "uViewProj");
}

void EffectPass::Destroy() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
    vbo_ = vao_ = program_ = 0;
    bufferBytes_ = 0;  // a new buffer has no room yet
}

// Corners go round the outline: the triangles are a b c and a c d, sharing the diagonal a to c.
// Draw turns culling off, so the winding does not matter.
void EffectPass::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvB, Vec2 uvC, Vec2 uvD, Color colour,
                      float shape) {
    Push(a, uvA.x, uvA.y, colour, shape);
    Push(b, uvB.x, uvB.y, colour, shape);
    Push(c, uvC.x, uvC.y, colour, shape);
    Push(a, uvA.x, uvA.y, colour, shape);
    Push(c, uvC.x, uvC.y, colour, shape);
    Push(d, uvD.x, uvD.y, colour, shape);
}

void EffectPass::Flush(size_t first, size_t count) {
    if (count) glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

void EffectPass::Draw(World& world, int width, int height, const Mat4& viewProj, bool hasView) {
    const EffectLayer* layer = EffectLayer::Find(world);
    if (!layer || width <= 0 || height <= 0) return;
    // Rings and sparks need a camera; the edge tint is laid out in clip space and is drawn without
    // one.
    const Camera* camera = hasView ? Camera::main(world) : nullptr;
    const bool edge = layer->edgeStrength > 0.02f && layer->edgeColour.a > 0;  // fainter is not seen
    if (!camera && !edge) return;

    vertices_.clear();
    size_t ringEnd = 0, sparkEnd = 0;
    if (camera) {
        for (const GroundRing& r : layer->rings()) {
            const float outer = r.radius + r.width * 0.5f;
            if (outer <= 0) continue;
            // Radius 2 and width 0.5 give outer 2.25 and inner 1.75 / 2.25, about 0.78. The lower
            // clamp turns a ring wider than its radius into a disc; the upper one keeps the
            // shader's half width above zero, since smoothstep needs two different edges.
            const float inner = std::clamp((r.radius - r.width * 0.5f) / outer, 0.0f, 0.99f);
            const Vec3 c = r.centre;
            Quad(c + Vec3{-outer, 0, -outer}, c + Vec3{outer, 0, -outer}, c + Vec3{outer, 0, outer},
                 c + Vec3{-outer, 0, outer}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}, r.colour, inner);
        }
        ringEnd = vertices_.size();
        const Vec3 eye = camera->viewTransform().position();
        const Vec3 eyeRight = camera->viewTransform().rotation() * Vec3::Right();
        for (const Spark& s : layer->sparks()) {
            // Alpha falls in a straight line over the spark's life: at age 0.3 of 1.2 it is 0.75
            // of the full value.
            const float left = 1 - s.age / s.life;
            Color c = s.colour;
            c.a *= left;
            const Vec3 head = s.position;
            const Vec3 axis = Normalised(s.velocity, eyeRight);
            // The streak grows with speed, so speed 10 and length 0.05 give 0.5 units, but it is
            // at least as long as it is wide, which keeps a resting spark visible.
            const float length = std::max(s.width, s.velocity.Length() * s.length);
            const Vec3 tail = head - axis * length;
            // Square to both the flight and the line to the eye, so the flat streak shows its
            // broad side. A spark flying straight at the eye has a zero cross product and takes
            // the eye's right instead.
            const Vec3 side = Normalised(Cross(axis, eye - head), eyeRight) * (s.width * 0.5f);
            Quad(tail - side, head - side, head + side, tail + side, {0, -1}, {1, -1}, {1, 1}, {0, 1}, c, -1);
        }
        sparkEnd = vertices_.size();
    }
    if (edge) {
        // A frame of four trapezoids in clip space, from the screen's edge in to the ramp's end.
        const float shortSide = static_cast<float>(std::min(width, height));
        // Clip space is 2 units across, hence the factor 2. At 1920 by 1080 with edgeWidth 0.1, ix
        // is 0.1125 and iy is 0.2, both 108 pixels, so the frame is equally thick on all sides.
        // The cap of 0.9 stops opposite sides from crossing.
        const float ix = std::min(0.9f, 2 * layer->edgeWidth * shortSide / static_cast<float>(width));
        const float iy = std::min(0.9f, 2 * layer->edgeWidth * shortSide / static_cast<float>(height));
        Color c = layer->edgeColour;
        c.a *= std::min(1.0f, layer->edgeStrength);
        const Vec3 o[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
        const Vec3 in[4] = {
            {-1 + ix, -1 + iy, 0}, {1 - ix, -1 + iy, 0}, {1 - ix, 1 - iy, 0}, {-1 + ix, 1 - iy, 0}};
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) % 4;
            Quad(o[k], o[n], in[n], in[k], {1, 0}, {1, 0}, {0, 0}, {0, 0}, c, 2);
        }
    }
    if (vertices_.empty()) return;

    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const size_t bytes = vertices_.size() * sizeof(Vertex);
    // The buffer only grows, and is written from the start each frame. Storage must be allocated
    // before glBufferSubData can fill it.
    if (bytes > bufferBytes_) {
        bufferBytes_ = std::max(bytes, kStartVertices * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (sparkEnd > 0) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glUniformMatrix4fv(viewProjLocation_, 1, GL_FALSE, viewProj.m.data());
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        Flush(0, ringEnd);
        // Sparks over whatever stands in front: they fly out of the contact, which is often on the
        // far side of a shield or a body. Blended, not added, so they show on a pale floor too.
        glDisable(GL_DEPTH_TEST);
        Flush(ringEnd, sparkEnd - ringEnd);
    }
    // The tint's corners are in clip space already, so the camera's matrix is replaced by the
    // identity.
    if (vertices_.size() > sparkEnd) {
        glDisable(GL_DEPTH_TEST);
        const Mat4 identity = Mat4::Identity();
        glUniformMatrix4fv(viewProjLocation_, 1, GL_FALSE, identity.m.data());
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        Flush(sparkEnd, vertices_.size() - sparkEnd);
    }
    // glClear obeys the depth mask, so leaving it off would keep the next frame's depth from being
    // cleared.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace dh::gl
