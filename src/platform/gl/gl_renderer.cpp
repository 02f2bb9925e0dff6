#include "platform/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace dh::gl {

void FinishGl() {
    glFinish();
}

GlRenderer::GlRenderer(World& world, const std::string& fontPath) : world_(world) {
    // The programs compile (in a browser, in the GPU process) while the font bakes here.
    StartGpuState();
    std::string error;
    if (!font_.Load(fontPath, error)) throw std::runtime_error(error);
    FinishGpuState();
}

GlRenderer::~GlRenderer() {
    DestroyGpuState();
}

// Every GPU object the renderer has is made here and in FinishGpuState, and dropped in
// DestroyGpuState: the one path for both the first start and a lost context's restore.
void GlRenderer::StartGpuState() {
    scene_.Create();
    effects_.Create();
    ui_.Create();
}

void GlRenderer::FinishGpuState() {
    ui_.SetFont(&font_);
    scene_.Finish();
    effects_.Finish();
    ui_.Finish();
}

void GlRenderer::DestroyGpuState() {
    ui_.Destroy();
    effects_.Destroy();
    scene_.Destroy();
}

void GlRenderer::RebuildGpuState() {
    DestroyGpuState();
    StartGpuState();
    FinishGpuState();
}

void GlRenderer::Draw() {
    Mat4 viewProj = Mat4::Identity();
    const bool hasView = scene_.Draw(world_, size_.width, size_.height, viewProj);
    effects_.Draw(world_, size_.width, size_.height, viewProj, hasView);
    ui_.Draw(world_, size_.width, size_.height, viewProj, hasView);
}

void GlRenderer::ReadPixels(std::vector<unsigned char>& rgba) const {
    const auto w = static_cast<size_t>(size_.width), h = static_cast<size_t>(size_.height);
    rgba.resize(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows start at the bottom; pictures start at the top.
    std::vector<unsigned char> row(w * 4);
    // Swaps rows from both ends and leaves an odd middle row alone: height 5 swaps 0 with 4 and 1
    // with 3.
    for (size_t y = 0; y < h / 2; ++y) {
        unsigned char* a = rgba.data() + y * w * 4;
        unsigned char* b = rgba.data() + (h - 1 - y) * w * 4;
        std::memcpy(row.data(), a, w * 4);
        std::memcpy(a, b, w * 4);
        std::memcpy(b, row.data(), w * 4);
    }
    // Makes the picture opaque whatever alpha the framebuffer held.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

bool GlRenderer::CaptureToPng(const std::string& path, std::string& error) {
    // Checked first, because ReadPixels turns the sizes into unsigned counts and a negative one
    // would become huge.
    if (size_.width <= 0 || size_.height <= 0) {
        error = "the window has no area to capture";
        return false;
    }
    Draw();
    std::vector<unsigned char> rgba;
    ReadPixels(rgba);
    if (!stbi_write_png(path.c_str(), size_.width, size_.height, 4, rgba.data(), size_.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace dh::gl
