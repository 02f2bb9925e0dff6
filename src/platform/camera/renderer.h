#pragma once
// What draws the world on a screen. Only screen capture is asked of it so far.

#include <string>

namespace dh {

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Saves what the screen shows now as a PNG file at `path`. On failure returns false and says
    // why in `error`.
    virtual bool CaptureToPng(const std::string& path, std::string& error) = 0;
};

// No screen: nothing is drawn and nothing can be captured.
class HeadlessRenderer final : public Renderer {
  public:
    bool CaptureToPng(const std::string& path, std::string& error) override;
};

}  // namespace dh
