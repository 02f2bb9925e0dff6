/*
 * Turns a frame's shapes into triangles in world space on the CPU, then sends them to GL as one
 * lit opaque draw and one blended draw. Begin empties the lists and sets the volume that Shape and
 * Shadow cull against; Shape, Shadow and Ribbon only append to vectors; DrawSolid and DrawBlended
 * upload what has gathered and draw it. Create has to run before Finish, and Finish before the
 * first draw, because the uniform locations are looked up there. Meshes stand outside this cycle
 * and outlive both Begin and Destroy.
 */
#include "platform/gl/gl_shape_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gl/gl_shader.h"

namespace dh::gl {

namespace {

// The scene's lighting (gl_scene_pass.cpp), with the colour per vertex and the normals already
// in world space: the batch is built in world space, so there is no model matrix.
const char* kSolidVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uLights[8];
uniform vec3 uLightColor[8];
uniform int uLightCount;
out vec3 vColor;
void main() {
    vec3 n = aNormal;
    vec3 sun = normalize(vec3(-0.4, 0.85, -0.35));
    vec3 light = vec3(0.38, 0.38, 0.42) + vec3(0.75, 0.7, 0.62) * max(dot(n, sun), 0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec3 d = uLights[i].xyz - aPos;
        float dist = length(d);
        float fall = uLights[i].w / (1.0 + dist * dist * 0.35);
        light += uLightColor[i] * fall * max(dot(n, d / max(dist, 1e-3)), 0.2);
    }
    vColor = aColor.rgb * mix(light, vec3(1.2), aColor.a);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kSolidFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 outColor;
void main() {
    outColor = vec4(vColor, 1.0);
}
)";

// Alpha travels in the position's fourth slot, so the position gets a w of 1 before it is
// projected.
const char* kBlendVertex = R"(#version 300 es
layout(location = 0) in vec4 aPosAlpha;
layout(location = 1) in vec3 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
    vColor = vec4(aColor, aPosAlpha.w);
    gl_Position = uViewProj * vec4(aPosAlpha.xyz, 1.0);
}
)";

// The colour is not multiplied by alpha here; DrawBlended's blend function does that.
const char* kBlendFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// A solid vertex: position, normal, then its colour and glow as four bytes in the last slot, so a
// frame's upload is small.
constexpr int kSolidFloats = 7, kBlendFloats = 7;
// A side takes three triangles, so one shadow is 12 * 9 = 108 vertices, or 756 floats.
constexpr int kShadowSides = 12;

// The result is four bytes in a float's place, not a number to calculate with; attribute 2 reads
// them back as bytes. Values are clamped to 0..1 first: 0.5 is stored as 128 and reaches the
// shader as 128 / 255, about 0.502. Glow takes the fourth byte, so the colour's own alpha is
// dropped.
float PackedColour(Color c, float glow) {
    const auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    const uint8_t bytes[4] = {byte(c.r), byte(c.g), byte(c.b), byte(glow)};
    float packed;
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

// Stride and offset are counted in floats and turned into bytes here. Types other than float are
// normalised, so a byte of 255 reads as 1.0. The vertex array and its buffer must both be bound
// first, as the call records them together.
void Attribute(int index, int size, int stride, int offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(static_cast<GLuint>(index));
    glVertexAttribPointer(static_cast<GLuint>(index), size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          stride * static_cast<int>(sizeof(float)),
                          reinterpret_cast<const void*>(static_cast<size_t>(offset) * sizeof(float)));
}

}  // namespace

void ShapeBatch::Create() {
    solidProgram_.id = StartProgram(kSolidVertex, kSolidFragment);
    blendProgram_.id = StartProgram(kBlendVertex, kBlendFragment);
    glGenVertexArrays(1, &solidVao_);
    glGenBuffers(1, &solidVbo_);
    glBindVertexArray(solidVao_);
    glBindBuffer(GL_ARRAY_BUFFER, solidVbo_);
    Attribute(0, 3, kSolidFloats, 0);
    Attribute(1, 3, kSolidFloats, 3);
    Attribute(2, 4, kSolidFloats, 6, GL_UNSIGNED_BYTE);
    glGenBuffers(1, &solidIbo_);
    // The index buffer's binding is stored in the bound vertex array, so this must happen while
    // solidVao_ is bound; DrawSolid relies on it and never binds the index buffer itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, solidIbo_);
    glGenVertexArrays(1, &blendVao_);
    glGenBuffers(1, &blendVbo_);
    glBindVertexArray(blendVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blendVbo_);
    Attribute(0, 4, kBlendFloats, 0);
    Attribute(1, 3, kBlendFloats, 4);
    glBindVertexArray(0);
    // Room for a crowd of figures with their shadows and trails, so the first battles do not grow it.
    solid_.reserve(size_t{1} << 20);
    solidIndices_.reserve(size_t{1} << 18);
    shortIndices_.reserve(size_t{1} << 17);
    // 65536 floats hold 86 whole shadows of 756 floats.
    blended_.reserve(size_t{1} << 16);
    meshes_.reserve(64);
}

void ShapeBatch::Finish() {
    for (Program* p : {&solidProgram_, &blendProgram_}) {
        FinishProgram(p->id);
        p->viewProj = glGetUniformLocation(p->id, "uViewProj");
        // The blend shader declares no lights, so for it these three lookups give -1; DrawBlended
        // does not use them.
        p->lights = glGetUniformLocation(p->id, "uLights");
        p->lightColours = glGetUniformLocation(p->id, "uLightColor");
        p->lightCount = glGetUniformLocation(p->id, "uLightCount");
    }
}

// Ids are set back to zero as they are deleted, so a second call does nothing and Create can fill
// them again.
void ShapeBatch::Destroy() {
    for (unsigned* b : {&solidVbo_, &solidIbo_, &blendVbo_})
        if (*b) glDeleteBuffers(1, b), *b = 0;
    for (unsigned* a : {&solidVao_, &blendVao_})
        if (*a) glDeleteVertexArrays(1, a), *a = 0;
    for (Program* p : {&solidProgram_, &blendProgram_}) {
        if (p->id) glDeleteProgram(p->id);
        *p = {};
    }
    // The meshes stay: they live on the CPU, and the figures keep the handles AddMesh gave them
    // across a lost context's rebuild.
}

// Clearing keeps the vectors' room. The short indices need no clearing, as DrawSolid overwrites
// them whole.
void ShapeBatch::Begin(const ViewVolume& volume) {
    volume_ = volume;
    solid_.clear();
    solidIndices_.clear();
    blended_.clear();
}

// The handle is the index plus one: the first mesh gets 1, and 0 is left to mean no mesh, which
// Shape ignores. The radius is worked out once here for the culling.
ShapeMesh ShapeBatch::AddMesh(const BuiltMesh& mesh) {
    meshes_.push_back({mesh, mesh.Radius()});
    return static_cast<ShapeMesh>(meshes_.size());
}

void ShapeBatch::Shape(const ShapeDraw& s) {
    if (s.mesh <= 0 || static_cast<size_t>(s.mesh) > meshes_.size()) return;
    const Mesh& m = meshes_[static_cast<size_t>(s.mesh) - 1];
    // The largest axis scale bounds the stretched mesh from outside: a radius of 0.5 scaled by (1,
    // 3, 1) is tested as 1.5. Absolute values keep a negative scale from shrinking the sphere.
    const float scale = std::max({std::abs(s.scale.x), std::abs(s.scale.y), std::abs(s.scale.z)});
    if (!volume_.SeesSphere(s.position, m.radius * scale)) return;
    // The rotation as three turned axes, with the scale folded in: positions take the scale, the
    // normals of a mesh scaled per axis its inverse, so each corner costs two matrix products.
    const Vec3 ax = s.rotation * Vec3{1, 0, 0}, ay = s.rotation * Vec3{0, 1, 0},
               az = s.rotation * Vec3{0, 0, 1};
    const Vec3 px = ax * s.scale.x, py = ay * s.scale.y, pz = az * s.scale.z;
    // Dividing keeps normals square to a stretched surface: with a scale of (2, 1, 1), the normal
    // (1, 1, 0) becomes (0.5, 1, 0) before it is normalised. Every axis of the scale must
    // therefore be non-zero.
    const Vec3 nx = ax / s.scale.x, ny = ay / s.scale.y, nz = az / s.scale.z;
    // The mesh's corners once each (a flat quad's two triangles share two), then its triangles.
    const size_t first = solid_.size();
    // The number of this shape's first corner, taken before the vector grows: 700 floats already
    // queued make it 100.
    const auto base = static_cast<uint32_t>(first / kSolidFloats);
    const std::vector<float>& v = m.data.vertices;
    const size_t corners = v.size() / 6;
    const float colour = PackedColour(s.colour, s.glow);
    solid_.resize(first + corners * kSolidFloats);
    // Taken after the resize, which may move the storage.
    float* out = solid_.data() + first;
    for (const float* p = v.data(); p != v.data() + corners * 6; p += 6, out += kSolidFloats) {
        const Vec3 world = s.position + px * p[0] + py * p[1] + pz * p[2];
        const Vec3 normal = (nx * p[3] + ny * p[4] + nz * p[5]).Normalized();
        out[0] = world.x, out[1] = world.y, out[2] = world.z;
        out[3] = normal.x, out[4] = normal.y, out[5] = normal.z;
        out[6] = colour;
    }
    const size_t at = solidIndices_.size();
    solidIndices_.resize(at + m.data.indices.size());
    uint32_t* index = solidIndices_.data() + at;
    // A mesh's indices count from its own first corner, so they are shifted to where its corners
    // landed. The sum can pass 65535, hence 32 bits.
    for (uint16_t i : m.data.indices) *index++ = base + i;
}

// The order must match the blended attributes set in Create: four floats of position and alpha,
// then three of colour. The colour's own alpha is ignored.
void ShapeBatch::BlendVertex(Vec3 p, float alpha, Color c) {
    blended_.insert(blended_.end(), {p.x, p.y, p.z, alpha, c.r, c.g, c.b});
}

// Builds a flat, level disc at the centre's height: per side one triangle for the core and two for
// the fading rim.
void ShapeBatch::Shadow(Vec3 centre, float radius, float darkness) {
    if (!volume_.SeesSphere(centre, radius)) return;
    const Color black{0, 0, 0, 1};
    // A core at full darkness to 45% of the radius, fading to nothing at the edge.
    auto at = [&](int i, float r) {
        // The last side asks for i = 12, a full turn, which closes the ring on its first point.
        const float a = 6.28318531f * static_cast<float>(i) / kShadowSides;
        return Vec3{centre.x + std::sin(a) * r, centre.y, centre.z + std::cos(a) * r};
    };
    for (int i = 0; i < kShadowSides; ++i) {
        const Vec3 in0 = at(i, radius * 0.45f), in1 = at(i + 1, radius * 0.45f);
        const Vec3 out0 = at(i, radius), out1 = at(i + 1, radius);
        BlendVertex(centre, darkness, black);
        BlendVertex(in0, darkness, black);
        BlendVertex(in1, darkness, black);
        BlendVertex(in0, darkness, black);
        BlendVertex(out0, 0, black);
        BlendVertex(out1, 0, black);
        BlendVertex(in0, darkness, black);
        BlendVertex(out1, 0, black);
        BlendVertex(in1, darkness, black);
    }
}

// Joins two edges of `count` points each into a strip that fades in from the first point to the
// last: with 5 points and an alpha of 0.8 the steps are 0, 0.2, 0.4, 0.6, 0.8. Fewer than two
// points draw nothing, so count - 1 is never zero as a divisor.
void ShapeBatch::Ribbon(const Vec3* a, const Vec3* b, int count, Color colour, float alpha) {
    for (int i = 0; i + 1 < count; ++i) {
        const float a0 = alpha * static_cast<float>(i) / static_cast<float>(count - 1);
        const float a1 = alpha * static_cast<float>(i + 1) / static_cast<float>(count - 1);
        BlendVertex(a[i], a0, colour);
        BlendVertex(b[i], a0, colour);
        BlendVertex(b[i + 1], a1, colour);
        BlendVertex(a[i], a0, colour);
        BlendVertex(b[i + 1], a1, colour);
        BlendVertex(a[i + 1], a1, colour);
    }
}

void ShapeBatch::DrawSolid(const float* viewProj, const float* lights, const float* lightColours,
                           int lightCount) {
    if (solid_.empty()) return;
    glUseProgram(solidProgram_.id);
    glUniformMatrix4fv(solidProgram_.viewProj, 1, GL_FALSE, viewProj);
    // All eight slots are read whatever lightCount says, so the arrays must hold 32 and 24 floats.
    glUniform4fv(solidProgram_.lights, 8, lights);
    glUniform3fv(solidProgram_.lightColours, 8, lightColours);
    glUniform1i(solidProgram_.lightCount, lightCount);
    glBindVertexArray(solidVao_);
    // The vertex array does not keep this binding, and the upload below needs it.
    glBindBuffer(GL_ARRAY_BUFFER, solidVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(solid_.size() * sizeof(float)), solid_.data(),
                 GL_STREAM_DRAW);
    // Built in world space without a mirror: outward faces reach the screen clockwise.
    glFrontFace(GL_CW);
    const auto count = static_cast<GLsizei>(solidIndices_.size());
    // 65535 corners use indices up to 65534, which still fit in 16 bits.
    if (solid_.size() / kSolidFloats <= 0xffff) {
        // Short indices while the frame's corners allow: half the upload.
        shortIndices_.assign(solidIndices_.begin(), solidIndices_.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(shortIndices_.size() * sizeof(uint16_t)), shortIndices_.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(solidIndices_.size() * sizeof(uint32_t)), solidIndices_.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    }
}

void ShapeBatch::DrawBlended(const float* viewProj) {
    if (blended_.empty()) return;
    glUseProgram(blendProgram_.id);
    glUniformMatrix4fv(blendProgram_.viewProj, 1, GL_FALSE, viewProj);
    glBindVertexArray(blendVao_);
    glBindBuffer(GL_ARRAY_BUFFER, blendVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blended_.size() * sizeof(float)), blended_.data(),
                 GL_STREAM_DRAW);
    // Ribbons and shadows have no fixed facing towards the camera, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, overlapping shadows and ribbons blend instead of hiding one another.
    glDepthMask(GL_FALSE);
    // Shadows lie just over the floor: pulled towards the eye so the floor never shows through.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blended_.size() / kBlendFloats));
    // The state goes back to fixed values, not to saved ones: depth writes on, blending off,
    // culling on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace dh::gl
