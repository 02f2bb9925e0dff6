#pragma once
// Facts about the screen the world is shown on, and capturing it. Without a window the screen is
// headless: default metrics, and captures fail with a reason.

#include <memory>
#include <string>

#include "platform/camera/renderer.h"
#include "platform/core/world_system.h"

namespace dh {

class World;

struct ScreenMetrics {
    int width = 1280;  // pixels
    int height = 720;  // pixels
    float dpi = 160;   // pixel density, dots per inch; 0 when the platform cannot tell
};

class Screen final : public WorldSystem {
  public:
    Screen();  // headless
    Screen(ScreenMetrics metrics, std::unique_ptr<Renderer> renderer);

    // The world's screen, added (headless) on first use. A window adds its own first.
    static Screen& Of(World& world);

    int width() const { return metrics_.width; }
    int height() const { return metrics_.height; }
    float dpi() const { return metrics_.dpi; }
    const ScreenMetrics& metrics() const { return metrics_; }
    // A resize, or a move to another display.
    void SetMetrics(ScreenMetrics metrics) { metrics_ = metrics; }

    Renderer& renderer() { return *renderer_; }
    bool CaptureToPng(const std::string& path, std::string& error) {
        return renderer_->CaptureToPng(path, error);
    }

  private:
    ScreenMetrics metrics_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace dh
