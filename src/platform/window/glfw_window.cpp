/*
 * Opens a GLFW window with an OpenGL ES 3.0 context and passes its keys, left mouse button, focus
 * and minimising on to the input system and the host's callbacks. Open must succeed before the
 * methods that use the window are called. It stores this object's address in the GLFW window, and
 * the callbacks, which run mainly inside PollEvents, find the object through it. PollEvents then
 * refreshes the framebuffer size and the windowed geometry that ToggleFullScreen returns to.
 */
#include "platform/window/glfw_window.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cmath>

#include "platform/input/input_system.h"
#include "platform/window/glfw_keys.h"

namespace dh {

namespace {

// Windows open now: GLFW is started for the first and terminated with the last.
int liveWindows = 0;
std::string lastGlfwError;

// GLFW reports the reason for a failure through this callback, so the text is kept for Open's
// error messages. A null text is replaced, as a std::string cannot be assigned from null.
extern "C" void RememberGlfwError(int, const char* text) {
    lastGlfwError = text ? text : "unknown error";
}

}  // namespace

GlfwWindow::~GlfwWindow() {
    // A window that never opened was not counted, so it must not lower the count.
    if (!window_) return;
    glfwDestroyWindow(window_);
    // glfwTerminate destroys every remaining window, so it waits for the last one.
    if (--liveWindows == 0) glfwTerminate();
}

GlfwWindow& GlfwWindow::Of(GLFWwindow* w) {
    return *static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w));
}

bool GlfwWindow::Open(const Options& options, std::string& error) {
    // GLFW allows this before glfwInit, and it has to come first to catch why glfwInit failed.
    glfwSetErrorCallback(RememberGlfwError);
    if (liveWindows == 0 && !glfwInit()) {
        error = "no display to open a window on (" + lastGlfwError + ")";
        return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    // No multisampling: Mesa's software renderer pays for every sample, and phones gain little.
    glfwWindowHint(GLFW_SAMPLES, 0);
    windowed_ = options.geometry.value_or(WindowGeometry{});
    window_ = glfwCreateWindow(windowed_.width, windowed_.height, options.title.c_str(), nullptr, nullptr);
    if (!window_) {
        error = "cannot open an OpenGL ES 3.0 window (" + lastGlfwError + ")";
        // This window is not counted yet, so zero means no other window needs GLFW.
        if (liveWindows == 0) glfwTerminate();
        return false;
    }
    ++liveWindows;
    // Without a saved geometry the default size is used and the position is left to the system.
    if (options.geometry) glfwSetWindowPos(window_, windowed_.x, windowed_.y);
    // The swap interval applies to the current context, so this has to come before it.
    glfwMakeContextCurrent(window_);
    glfwSwapInterval(options.vsync ? 1 : 0);
    glfwSetWindowUserPointer(window_, this);

    glfwSetKeyCallback(window_, [](GLFWwindow* w, int key, int, int action, int) {
        GlfwWindow& self = Of(w);
        // Repeats of a held key are dropped, so a long press is a single down.
        if (action == GLFW_REPEAT) return;
        const bool down = action == GLFW_PRESS;
        // F11 has no engine key, so it is not queued as input, but onKey still hears it.
        if (key == GLFW_KEY_F11 && down) self.ToggleFullScreen();
        if (self.input_)
            if (auto k = KeyFromGlfw(key)) down ? self.input_->QueueKeyDown(*k) : self.input_->QueueKeyUp(*k);
        if (self.onKey) self.onKey(key, down);
    });
    glfwSetMouseButtonCallback(window_, [](GLFWwindow* w, int button, int action, int) {
        GlfwWindow& self = Of(w);
        if (button != GLFW_MOUSE_BUTTON_LEFT || !self.input_) return;
        double x = 0, y = 0;
        glfwGetCursorPos(w, &x, &y);
        const Vec2 at = self.ToPointer(x, y);
        if (action == GLFW_PRESS)
            self.input_->QueuePointerDown(0, at);
        else
            self.input_->QueuePointerUp(0, at);
        // Lets the cursor callback send moves only while the button is held; plain hovering queues
        // nothing.
        self.mouseDown_ = action == GLFW_PRESS;
    });
    glfwSetCursorPosCallback(window_, [](GLFWwindow* w, double x, double y) {
        GlfwWindow& self = Of(w);
        if (self.mouseDown_ && self.input_) self.input_->QueuePointerMove(0, self.ToPointer(x, y));
    });
    glfwSetWindowFocusCallback(window_, [](GLFWwindow* w, int focused) {
        GlfwWindow& self = Of(w);
        // A press held while focus goes would never see its release.
        if (!focused && self.mouseDown_ && self.input_) {
            self.input_->QueuePointerCancel(0, {});
            // Stops later cursor moves from being queued for the cancelled press.
            self.mouseDown_ = false;
        }
        if (self.onFocus) self.onFocus(focused == GLFW_TRUE);
    });
    glfwSetWindowIconifyCallback(window_, [](GLFWwindow* w, int iconified) {
        GlfwWindow& self = Of(w);
        if (self.onMinimise) self.onMinimise(iconified == GLFW_TRUE);
    });
    RefreshSize();
    return true;
}

// GLFW measures the cursor in window units from the top left; the result is in framebuffer pixels
// from the bottom left. In an 800 by 600 window with a 1600 by 1200 framebuffer, (100, 50) becomes
// (200, 1200 - 100) = (200, 1100). A zero window size falls back to a scale of 1 to avoid dividing
// by zero.
Vec2 GlfwWindow::ToPointer(double x, double y) const {
    int ww = 1, wh = 1;
    glfwGetWindowSize(window_, &ww, &wh);
    const double sx = ww > 0 ? static_cast<double>(fbWidth_) / ww : 1,
                 sy = wh > 0 ? static_cast<double>(fbHeight_) / wh : 1;
    return {static_cast<float>(x * sx), static_cast<float>(fbHeight_ - y * sy)};
}

void GlfwWindow::RefreshSize() {
    glfwGetFramebufferSize(window_, &fbWidth_, &fbHeight_);
}

void GlfwWindow::PollEvents() {
    glfwPollEvents();
    RefreshSize();
    // Full-screen and minimised values are not taken, so windowed_ keeps the last usable windowed
    // placement.
    if (!fullScreen_ && !glfwGetWindowAttrib(window_, GLFW_ICONIFIED)) {
        glfwGetWindowPos(window_, &windowed_.x, &windowed_.y);
        glfwGetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
}

void GlfwWindow::SwapBuffers() {
    glfwSwapBuffers(window_);
}

bool GlfwWindow::closeRequested() const {
    return glfwWindowShouldClose(window_);
}

WindowGeometry GlfwWindow::geometry() const {
    return windowed_;
}

void GlfwWindow::ToggleFullScreen() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return;
    if (fullScreen_) {
        glfwSetWindowMonitor(window_, nullptr, windowed_.x, windowed_.y, windowed_.width, windowed_.height,
                             GLFW_DONT_CARE);
    } else {
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        // Leaving early keeps fullScreen_ as it was, matching the unchanged window.
        if (!mode) return;
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    }
    fullScreen_ = !fullScreen_;
    RefreshSize();
}

GamepadSnapshot GlfwWindow::ReadGamepad() const {
    GamepadSnapshot pad;
    GLFWgamepadstate state;
    // Reads the first joystick slot alone; without a gamepad mapping or a state, the result is the
    // default, with connected false.
    if (!glfwJoystickIsGamepad(GLFW_JOYSTICK_1) || !glfwGetGamepadState(GLFW_JOYSTICK_1, &state)) return pad;
    pad.connected = true;
    // GLFW's stick axis grows downwards, so it is negated: a stick pushed fully up reads -1 and
    // becomes 1.
    pad.leftStick = {state.axes[GLFW_GAMEPAD_AXIS_LEFT_X], -state.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]};
    pad.attack = state.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS;
    pad.kick = state.buttons[GLFW_GAMEPAD_BUTTON_X] == GLFW_PRESS;
    pad.defence = state.buttons[GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER] == GLFW_PRESS ||
                  state.buttons[GLFW_GAMEPAD_BUTTON_B] == GLFW_PRESS;
    pad.pause = state.buttons[GLFW_GAMEPAD_BUTTON_START] == GLFW_PRESS;
    return pad;
}

float GlfwWindow::dpi() const {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return 0;
    int mmWide = 0, mmHigh = 0;
    glfwGetMonitorPhysicalSize(monitor, &mmWide, &mmHigh);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode || mmWide <= 0) return 0;
    // Pixels across divided by inches across: 1920 pixels over 508 mm is 1920 / 20 = 96. It
    // describes the primary monitor, whichever one the window is on.
    return static_cast<float>(mode->width) / (static_cast<float>(mmWide) / 25.4f);
}

}  // namespace dh
