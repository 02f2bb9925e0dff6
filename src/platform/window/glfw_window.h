#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context (the subset WebGL2 has, so the renderer
// is the browser's too). Mouse buttons become pointer 0 in the interface's frame (pixels from
// the bottom-left), keys go to the world's input queue, and the host hears keys, focus and
// minimising for what only it can decide (controls, the pause panel). F11 toggles full screen.

#include <functional>
#include <optional>
#include <string>

#include "platform/math/vec.h"
#include "platform/window/window_geometry.h"

struct GLFWwindow;

namespace dh {

class InputSystem;

struct GamepadSnapshot {
    bool connected = false;
    Vec2 leftStick;  // y up
    bool attack = false, kick = false, defence = false, pause = false;
};

class GlfwWindow {
  public:
    struct Options {
        std::string title = "Duelhall";
        std::optional<WindowGeometry> geometry;  // last run's; default size when empty
        bool visible = true;
        bool vsync = true;  // off for benchmarks: frames as fast as they can be made
    };

    GlfwWindow() = default;
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // False (with the reason) when there is no display or no GL ES 3 context.
    bool Open(const Options& options, std::string& error);
    void SetInput(InputSystem* input) { input_ = input; }

    void PollEvents();
    void SwapBuffers();
    bool closeRequested() const;
    int framebufferWidth() const { return fbWidth_; }
    int framebufferHeight() const { return fbHeight_; }
    // The windowed-mode position and size (kept while full screen), for the next run.
    WindowGeometry geometry() const;
    void ToggleFullScreen();
    GamepadSnapshot ReadGamepad() const;
    // The screen's pixel density, or 0 when the monitor does not say.
    float dpi() const;

    std::function<void(int glfwKey, bool down)> onKey;
    std::function<void(bool focused)> onFocus;
    std::function<void(bool minimised)> onMinimise;

  private:
    static GlfwWindow& Of(GLFWwindow* w);
    Vec2 ToPointer(double x, double y) const;
    void RefreshSize();

    GLFWwindow* window_ = nullptr;
    InputSystem* input_ = nullptr;
    int fbWidth_ = 0, fbHeight_ = 0;
    bool mouseDown_ = false;
    WindowGeometry windowed_;
    bool fullScreen_ = false;
};

}  // namespace dh
