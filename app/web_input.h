#pragma once
// The page's input for one world: each finger on the canvas is a pointer of its own (touch
// identifiers mapped to small numbers from kFirstTouchPointer, so they never meet the mouse's 0
// or the keyboard's stand-in fingers), the mouse is pointer 0, keys work the desktop controls,
// and the page going out of sight (another tab, the home screen, another window) is the
// app-pause notice, as a desktop window losing focus is.
// Positions are framebuffer pixels from the bottom-left, as the interface expects.

#include <emscripten/html5.h>

#include <array>
#include <functional>

#include "desktop_controls.h"
#include "web_page.h"

namespace dh {
class World;
}

namespace dh::web {

class PageInput {
  public:
    static constexpr int kFirstTouchPointer = 10;
    static constexpr int kMaxTouches = 10;

    explicit PageInput(World& world);
    ~PageInput();
    PageInput(const PageInput&) = delete;
    PageInput& operator=(const PageInput&) = delete;

    // The canvas as it is this frame, for turning page positions into framebuffer pixels.
    void SetCanvas(const CanvasSize& canvas) { canvas_ = canvas; }
    // Once per frame before the world steps: the keyboard's joystick.
    void Apply() { controls_.Apply(world_, {}); }

    // For the page's callbacks.
    void Touch(int type, const EmscriptenTouchEvent& e);
    void Mouse(int type, const EmscriptenMouseEvent& e);
    void Key(int glfwKey, bool down);
    void PageShown(bool shown);
    // A finger or the mouse button is down on the canvas.
    bool PressHeld() const;
    // The game cannot be seen though the page can (its graphics context is lost): the same
    // pause notice as a page out of sight, until it is seen again.
    void SetInterrupted(bool interrupted);

    // Runs once the game has gone out of sight: a hidden page gets no animation frames, so the
    // host steps the world at once to deliver the pause notice (and save what it changes).
    std::function<void()> onHidden;

  private:
    void UpdateFocus();
    Vec2 ToFramebuffer(double cssX, double cssY) const;
    int PointerOf(long identifier, bool allocate);

    World& world_;
    DesktopControls controls_;
    CanvasSize canvas_;
    std::array<long, kMaxTouches> touchIds_{};
    std::array<bool, kMaxTouches> touchUsed_{};
    bool mouseDown_ = false;
    bool shown_ = true, interrupted_ = false, focused_ = false, focusKnown_ = false;
};

}  // namespace dh::web
