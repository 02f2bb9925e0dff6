/*
 * Draws the 3D scene: it clears the frame, sets up the camera, gathers the lights and turns each
 * visible MeshRenderer into one or more queued unit meshes. Queue drops what lies outside the
 * view, and DrawQueued sorts the rest and draws it with few state changes. The renderer list is
 * kept between frames and rebuilt by Refresh when the world seems to have changed. Shapes from the
 * extras go round the queue: solid ones before it, blended ones after it. Create and Finish must
 * both have run before Draw.
 */
#include "platform/gl/gl_scene_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/gl/gl_shader.h"
#include "platform/gl/procedural_texture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sight_cutaway.h"

namespace dh::gl {

namespace {

// Lighting is worked out per vertex: Mesa's software renderer spends nearly all of a frame in
// fragment code, and the faces are split finely enough for the torches' pools of light to show.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uLights[8];
uniform vec3 uLightColor[8];
uniform int uLightCount;
uniform float uGlow;
out vec2 vUv;
out vec3 vLight;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vUv = world.xz * 0.25;
    // Scales are per axis, so the inverse-transpose is the model's rotation with 1/scale.
    vec3 n = normalize(mat3(uModel) * (aNormal / max(vec3(dot(uModel[0].xyz, uModel[0].xyz),
        dot(uModel[1].xyz, uModel[1].xyz), dot(uModel[2].xyz, uModel[2].xyz)), vec3(1e-6))));
    vec3 sun = normalize(vec3(-0.4, 0.85, -0.35));
    vec3 light = vec3(0.38, 0.38, 0.42) + vec3(0.75, 0.7, 0.62) * max(dot(n, sun), 0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec3 d = uLights[i].xyz - world.xyz;
        float dist = length(d);
        float fall = uLights[i].w / (1.0 + dist * dist * 0.35);
        light += uLightColor[i] * fall * max(dot(n, d / max(dist, 1e-3)), 0.2);
    }
    // Flames are not lit: they glow a little brighter than their colour.
    vLight = mix(light, vec3(1.2), uGlow);
    gl_Position = uViewProj * world;
}
)";

// One fragment program per kind of surface, so no pixel pays for a branch or a texture it does
// not use: a texture read is most of a pixel's cost in the software renderer.
const char* kPlainFragment = R"(#version 300 es
precision mediump float;
in vec3 vLight;
uniform vec3 uColor;
out vec4 outColor;
void main() {
    outColor = vec4(uColor * vLight, 1.0);
}
)";

// The pattern's red channel is scaled by 1.25, so a texel of 0.8 leaves the colour as it is, and
// brighter ones lift it.
const char* kTexturedFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec3 vLight;
uniform vec3 uColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() {
    outColor = vec4(uColor * (texture(uTexture, vUv).r * 1.25) * vLight, 1.0);
}
)";

// Multiplies axis by axis, used to join a transform's scale with a mesh's size.
Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

// Waits for the program before asking for locations, as they exist only once it has linked.
void ScenePass::Program::Find() {
    FinishProgram(id);
    viewProj = glGetUniformLocation(id, "uViewProj");
    model = glGetUniformLocation(id, "uModel");
    colour = glGetUniformLocation(id, "uColor");
    glow = glGetUniformLocation(id, "uGlow");
    lights = glGetUniformLocation(id, "uLights");
    lightColours = glGetUniformLocation(id, "uLightColor");
    lightCount = glGetUniformLocation(id, "uLightCount");
}

// Slot 0 is the plain program and slot 1 the textured one; DrawQueued picks by that index. Both
// are started here and waited for in Finish, so other work can run in between. The reserves are
// only starting room.
void ScenePass::Create() {
    programs_[0].id = StartProgram(kVertex, kPlainFragment);
    programs_[1].id = StartProgram(kVertex, kTexturedFragment);
    meshes_.Create();
    shapes_.Create();
    renderers_.reserve(1024);
    items_.reserve(2048);
}

void ScenePass::Finish() {
    for (Program& p : programs_) p.Find();
    shapes_.Finish();
}

// Forgetting the texture names along with the textures makes TextureFor build them again on next
// use. The renderer list holds no GPU objects and stays.
void ScenePass::Destroy() {
    for (const NamedTexture& t : textures_) glDeleteTextures(1, &t.texture);
    textures_.clear();
    meshes_.Destroy();
    shapes_.Destroy();
    for (Program& p : programs_) {
        if (p.id) glDeleteProgram(p.id);
        p = {};
    }
}

// Renderers that the extras draw themselves are left out here, so their answer is asked for only
// at a rebuild and not each frame. The two values noted at the end are what Draw compares to spot
// a change.
void ScenePass::Refresh(World& world) {
    renderers_.clear();
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (!extras_ || !extras_->DrawsInstead(*r)) renderers_.emplace_back(r);
    seenObjects_ = world.objectCount();
    seenScene_ = world.activeSceneBuildIndex();
}

// Textures are made at first use, inside Draw, and kept by name until Destroy. Making one leaves
// it bound, which DrawQueued allows for by assuming nothing about the binding it starts with.
unsigned ScenePass::TextureFor(const std::string& name) {
    for (const NamedTexture& t : textures_)
        if (t.name == name) return t.texture;
    constexpr int kSize = 256;
    const std::vector<uint8_t> pixels = MakePattern(name, kSize);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    textures_.push_back({name, texture});
    return texture;
}

// Reads volume_ and viewProj_, so Draw must set both for the frame before queueing anything.
void ScenePass::Queue(UnitMesh mesh, const Mat4& model, Vec3 colour, unsigned texture, bool glow) {
    const BoundingSphere bounds = UnitMeshBounds(model);
    if (!volume_.SeesSphere(bounds.centre, bounds.radius)) return;
    const float* m = model.m.data();
    // A negative determinant (a mirroring scale) turns the triangles' winding round.
    const float det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                      m[8] * (m[1] * m[6] - m[2] * m[5]);
    // With a perspective matrix, clip-space w is the distance along the view direction. Planes get
    // a huge value instead and come last in their group, so the depth test can reject the ground
    // hidden behind nearer shapes.
    const float depth = mesh == UnitMesh::Plane ? 1e30f : viewProj_.Apply(bounds.centre)[3];
    items_.push_back({model, colour, texture, depth, mesh, glow, det < 0});
}

void ScenePass::DrawQueued(int lightCount) {
    // Plain shapes first (the fighters stand in front of most of the arena), then textured ones,
    // each nearest first; the ground sorts last of all.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        // Grouping by texture use means at most one change of program in the whole queue.
        if ((a.texture != 0) != (b.texture != 0)) return a.texture == 0;
        return a.depth < b.depth;
    });
    // Uniforms and bindings change only when the next shape needs another value.
    const Program* program = nullptr;
    // -1 matches neither 0 nor 1, so the first item sets both states whatever they were before.
    // Count does the same for the mesh.
    int glowing = -1, mirrored = -1;
    unsigned boundTexture = 0;
    UnitMesh boundMesh = UnitMesh::Count;
    for (const DrawItem& item : items_) {
        const Program& wanted = programs_[item.texture != 0 ? 1 : 0];
        if (program != &wanted) {
            program = &wanted;
            glUseProgram(program->id);
            glUniformMatrix4fv(program->viewProj, 1, GL_FALSE, viewProj_.m.data());
            glUniform4fv(program->lights, kMaxLights, lights_);
            glUniform3fv(program->lightColours, kMaxLights, lightColours_);
            glUniform1i(program->lightCount, lightCount);
            // Uniform values belong to a program, so the glow has to be sent again after a switch.
            // Winding, texture and vertex array belong to the context and carry over.
            glowing = -1;
        }
        const MeshBuffer& b = meshes_.Get(item.mesh);
        glUniformMatrix4fv(program->model, 1, GL_FALSE, item.model.m.data());
        glUniform3f(program->colour, item.colour.x, item.colour.y, item.colour.z);
        if (const int g = item.glow; g != glowing)
            glUniform1f(program->glow, static_cast<float>(glowing = g));
        if (item.texture && item.texture != boundTexture)
            glBindTexture(GL_TEXTURE_2D, boundTexture = item.texture);
        // The view's z flip mirrors the world, so outward faces reach the screen clockwise.
        if (const int mirror = item.mirrored; mirror != mirrored)
            glFrontFace((mirrored = mirror) ? GL_CCW : GL_CW);
        if (item.mesh != boundMesh) {
            glBindVertexArray(b.vao);
            boundMesh = item.mesh;
        }
        glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
}

bool ScenePass::Draw(World& world, int width, int height, Mat4& viewProjOut) {
    glViewport(0, 0, width, height);
    glClearColor(0.09f, 0.08f, 0.1f, 1);
    // Stencil too, though nothing uses it: the window's depth and stencil share each pixel's word,
    // and clearing depth alone makes the software renderer keep the stencil bits pixel by pixel.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Camera* camera = Camera::main(world);
    // The frame is already cleared by now, so without a camera the caller gets an empty
    // background, and viewProjOut keeps the value it came with.
    if (!camera || height <= 0) return false;
    const Transform& eye = camera->viewTransform();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The view is applied first and the projection after it, so the order of the factors matters.
    const Mat4 viewProj = Mat4::Perspective(camera->viewFieldOfView(), aspect, 0.1f, 300.0f) *
                          Mat4::View(eye.position(), eye.rotation());
    viewProjOut = viewProj;
    viewProj_ = viewProj;
    volume_ = ViewVolume(viewProj);
    items_.clear();

    // The object count alone misses one object destroyed and another made in the same frame; the
    // dead reference found below catches that when the lost one was a listed renderer.
    bool stale = world.objectCount() != seenObjects_ || world.activeSceneBuildIndex() != seenScene_;
    for (const Ref<MeshRenderer>& r : renderers_) stale = stale || !r.Get();
    if (stale) Refresh(world);

    // Flames flicker on unscaled time, two unrelated sines per light so neighbours differ.
    const float t = static_cast<float>(world.time().unscaledTime());
    // Lights are gathered in a pass of their own because every shape needs the full set. The first
    // kMaxLights in list order count, and any more are ignored as lights but still drawn as
    // meshes.
    int lightCount = 0;
    for (const Ref<MeshRenderer>& ref : renderers_) {
        const MeshRenderer* r = ref.Get();
        if (!r || !r->visible() || lightCount >= kMaxLights || r->gameObject().name() != lightName_) continue;
        const Vec3 p = r->transform().position();
        // The phase comes from the position, so it needs no stored state: a light at x 2, z 1 runs
        // 5.7 radians apart from one at the origin. The flicker stays between 0.69 and 1.01.
        const float phase = p.x * 1.7f + p.z * 2.3f;
        const float flicker =
            0.85f + 0.1f * std::sin(t * 11 + phase) + 0.06f * std::sin(t * 23.7f + phase * 3);
        const Color c = r->material.color();
        lights_[lightCount * 4 + 0] = p.x;
        lights_[lightCount * 4 + 1] = p.y;
        lights_[lightCount * 4 + 2] = p.z;
        // The fourth component is the strength, which the shader divides by 1 + 0.35 times the
        // squared distance: 1.6 falls to about 0.67 at two units.
        lights_[lightCount * 4 + 3] = 1.6f * flicker;
        lightColours_[lightCount * 3 + 0] = c.r;
        lightColours_[lightCount * 3 + 1] = c.g;
        lightColours_[lightCount * 3 + 2] = c.b;
        ++lightCount;
    }

    // Set afresh each frame because the effect pass leaves blending on and may leave the depth
    // test off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glActiveTexture(GL_TEXTURE0);

    // What stands between the eye and the followed fighter is cut down to a stub or left out.
    Vec3 focusFeet;
    float focusHeight = 0;
    // The feet and height matter only when ViewFocus returns true; otherwise the sight line below
    // goes unused.
    const bool keepSight = extras_ && extras_->ViewFocus(world, focusFeet, focusHeight);
    const SightLine sight = SightLineTo(eye.position(), focusFeet, focusHeight);

    for (const Ref<MeshRenderer>& ref : renderers_) {
        const MeshRenderer* r = ref.Get();
        if (!r || !r->visible()) continue;
        const Transform& tr = r->transform();
        const Vec3 scale = tr.lossyScale();
        const Color c = r->material.color();
        const Vec3 colour{c.r, c.g, c.b};
        const std::string& textureName = r->material.mainTexture();
        const bool glow = r->gameObject().name() == lightName_;
        // Glowing shapes drop their texture and so go through the plain program.
        const unsigned texture = textureName.empty() || glow ? 0 : TextureFor(textureName);
        Vec3 pos = tr.position();
        Quat rot = tr.rotation();
        // The pose turns the piece about a pivot in world space and then shifts it. With pivot
        // (0,1,0), a piece at (0,2,0) and a half turn about z, it lands at (0,0,0) before the
        // offset. The pose's rotation goes on the left so that it acts after the piece's own.
        if (DrawPose pose; poses_ && poses_->PoseOf(*r, pose)) {
            pos = pose.pivot + pose.rotation * (pos - pose.pivot) + pose.offset;
            rot = pose.rotation * rot;
        }
        Vec3 s = r->size;
        // Comes after the pose, so the cut is judged where the shape is really drawn. CutForSight
        // may change the shape's position and size, which are read back; rotation and scale are
        // kept from before.
        if (keepSight) {
            SightShape shape{r->mesh, pos, rot, s, scale};
            if (CutForSight(sight, shape) == SightCut::Hidden) continue;
            pos = shape.position;
            s = shape.size;
        }
        switch (r->mesh) {
            case PrimitiveMesh::Plane:
                Queue(UnitMesh::Plane, Model(pos, rot, Mul(scale, {s.x, 1, s.z})), colour, texture, glow);
                break;
            case PrimitiveMesh::Box: {
                const Vec3 extent = Mul(scale, s);
                // Light is worked out at the vertices, so a box with a side over 3 units gets the
                // finely split cube: 4 by 1 by 1 does, 3 by 1 by 1 does not. The absolute values
                // let mirrored boxes count by their real size.
                const bool big = std::max({std::abs(extent.x), std::abs(extent.y), std::abs(extent.z)}) > 3;
                Queue(big ? UnitMesh::CubeFine : UnitMesh::Cube, Model(pos, rot, extent), colour, texture,
                      glow);
                break;
            }
            case PrimitiveMesh::Sphere:
                Queue(UnitMesh::Sphere, Model(pos, rot, scale * s.x), colour, texture, glow);
                break;
            case PrimitiveMesh::Cylinder:
                Queue(UnitMesh::Cylinder, Model(pos, rot, Mul(scale, {s.x, s.y, s.x})), colour, texture,
                      glow);
                break;
            case PrimitiveMesh::Capsule: {
                // Size x is the diameter and y the full height. Diameter 1 and height 2 give a
                // cylinder 1 tall with spheres centred 0.5 above and below. A height below the
                // diameter is raised to it, so h - d cannot go negative and both spheres meet in
                // the middle.
                const float d = s.x, h = std::max(s.y, s.x);
                const Mat4 base = Model(pos, rot, scale);
                Queue(UnitMesh::Cylinder, base * Mat4::Scale({d, h - d, d}), colour, texture, glow);
                for (float end : {-1.0f, 1.0f})
                    Queue(UnitMesh::Sphere,
                          base * Mat4::Translation({0, end * (h - d) * 0.5f, 0}) * Mat4::Scale({d, d, d}),
                          colour, texture, glow);
                break;
            }
        }
    }
    // The extras' solid shapes are mostly fighters, in front of the arena: drawn first.
    shapes_.Begin(volume_);
    // Shapes are added after Begin has handed over this frame's view volume, and before either of
    // the draw calls below.
    if (extras_) extras_->AddShapes(world, shapes_);
    shapes_.DrawSolid(viewProj_.m.data(), lights_, lightColours_, lightCount);
    DrawQueued(lightCount);
    // Blending mixes with what is already in the frame, so these wait until all the solid shapes
    // are drawn.
    shapes_.DrawBlended(viewProj_.m.data());
    glBindVertexArray(0);
    // Puts back GL's default winding and turns culling off, so the clockwise setting used here
    // does not leak into later passes.
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
    return true;
}

}  // namespace dh::gl
