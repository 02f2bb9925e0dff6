#pragma once
// The desktop (and later browser) renderer: clears, draws the 3D scene, then the interface on
// top. It draws into whatever GL ES 3.0 context is current; the window owns the context.
// Capturing draws a fresh frame and reads it back, so a capture shows the world as it is at the
// call, whatever the window has on screen.

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/renderer.h"
#include "platform/gl/gl_effect_pass.h"
#include "platform/gl/gl_font.h"
#include "platform/gl/gl_scene_pass.h"
#include "platform/gl/gl_ui_pass.h"

namespace dh {
class World;
}

namespace dh::gl {

// Waits until GL has drawn everything asked of it (for timing the renderer alone).
void FinishGl();

struct FramebufferSize {
    int width = 0, height = 0;
};

class GlRenderer final : public Renderer {
  public:
    // Needs a current context; throws std::runtime_error when the font or a shader fails.
    GlRenderer(World& world, const std::string& fontPath);
    ~GlRenderer() override;

    void SetFramebufferSize(FramebufferSize size) { size_ = size; }
    void SetLightObjectName(std::string name) { scene_.SetLightObjectName(std::move(name)); }
    void SetPoseSource(PoseSource* poses) { scene_.SetPoseSource(poses); }
    void SetSceneExtras(SceneExtras* extras) { scene_.SetExtras(extras); }
    // Draws the world as it is now into the current back buffer.
    void Draw();
    // Drops every GPU object (programs, buffers, textures, the font's atlas) and makes them
    // again in the current context: how a host carries on after the browser restores a lost
    // context. Whatever StartGpuState and FinishGpuState make is covered: a new pass joins there.
    void RebuildGpuState();

    bool CaptureToPng(const std::string& path, std::string& error) override;
    // The pixels of the frame just drawn, RGBA rows from the top.
    void ReadPixels(std::vector<unsigned char>& rgba) const;

  private:
    void StartGpuState();   // starts the programs' compiles, uploads meshes
    void FinishGpuState();  // the font's atlas, waits for the programs
    void DestroyGpuState();

    World& world_;
    Font font_;
    ScenePass scene_;
    EffectPass effects_;
    UiPass ui_;
    FramebufferSize size_{1280, 720};
};

}  // namespace dh::gl
