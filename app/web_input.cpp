/*
 * Turns the browser's touch, mouse, key and visibility events into pointer and key events queued
 * on the world's InputSystem, and into focus notices for the desktop controls. Touch and mouse
 * callbacks receive the PageInput as their user pointer; the key and visibility ones find it
 * through `current`. Positions are converted with the canvas last given to SetCanvas, so that must
 * be kept up to date.
 */
#include "web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/window/glfw_keys.h"

// app/web_page_library.js
extern "C" void duelhall_js_watch_page();

namespace dh::web {

namespace {

// Set by the constructor and cleared by the destructor, so only one PageInput may exist at a time.
PageInput* current = nullptr;

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    static_cast<PageInput*>(self)->Touch(type, *e);
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    static_cast<PageInput*>(self)->Mouse(type, *e);
    return EM_FALSE;
}

void OnGlfwKey(GLFWwindow*, int key, int, int action, int) {
    if (current && action != GLFW_REPEAT) current->Key(key, action == GLFW_PRESS);
}

}  // namespace

}  // namespace dh::web

extern "C" EMSCRIPTEN_KEEPALIVE void duelhall_page_shown(int shown) {
    if (dh::web::current) dh::web::current->PageShown(shown != 0);
}

namespace dh::web {

PageInput::PageInput(World& world) : world_(world) {
    current = this;
    // Touch events go to the element the finger first landed on, so these arrive even after it
    // slides off the canvas.
    emscripten_set_touchstart_callback("#canvas", this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback("#canvas", this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback("#canvas", this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback("#canvas", this, EM_TRUE, OnTouch);
    emscripten_set_mousedown_callback("#canvas", this, EM_TRUE, OnMouse);
    // Moves and the release reach us off the canvas too, so a drag that leaves it still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    if (GLFWwindow* window = glfwGetCurrentContext()) glfwSetKeyCallback(window, OnGlfwKey);
    // Out of sight: hidden (another tab, the phone's home screen), left (pagehide) or another
    // window in front (blur). In sight again when visible and focused.
    duelhall_js_watch_page();
}

PageInput::~PageInput() {
    // Removes every listener registered through html5.h, not just the ones made here.
    emscripten_html5_remove_all_event_listeners();
    current = nullptr;
}

// Page positions grow downwards and framebuffer ones upwards, so y is flipped: at scale 2 with a
// height of 1200, CSS (10, 100) becomes (20, 1000).
Vec2 PageInput::ToFramebuffer(double cssX, double cssY) const {
    const float scale = canvas_.pixelsPerCssPixel;
    return {static_cast<float>(cssX) * scale,
            static_cast<float>(canvas_.framebufferHeight) - static_cast<float>(cssY) * scale};
}

// Looks for the identifier first and takes a free slot only when asked to, so a finger already
// followed keeps its slot.
int PageInput::PointerOf(long identifier, bool allocate) {
    for (int i = 0; i < kMaxTouches; ++i)
        if (touchUsed_[i] && touchIds_[i] == identifier) return i;
    if (!allocate) return -1;
    for (int i = 0; i < kMaxTouches; ++i)
        if (!touchUsed_[i]) {
            touchUsed_[i] = true;
            touchIds_[i] = identifier;
            return i;
        }
    return -1;  // more fingers than we follow: the extra one is ignored
}

void PageInput::Touch(int type, const EmscriptenTouchEvent& e) {
    InputSystem& input = InputSystem::Of(world_);
    for (int t = 0; t < e.numTouches; ++t) {
        const EmscriptenTouchPoint& p = e.touches[t];
        // The event also lists fingers that did not change; queuing those would give them this
        // event's phase, such as an Up for one still down.
        if (!p.isChanged) continue;
        // Only a start takes a slot, so moves and ends of an ignored or cancelled finger are
        // skipped below.
        const int slot = PointerOf(p.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
        if (slot < 0) continue;
        const PointerEvent event{
            kFirstTouchPointer + slot,
            type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
            : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Move
            : type == EMSCRIPTEN_EVENT_TOUCHEND  ? PointerPhase::Up
                                                 : PointerPhase::Cancel,
            ToFramebuffer(static_cast<double>(p.targetX), static_cast<double>(p.targetY))};
        input.QueuePointer(event);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
            touchUsed_[slot] = false;
    }
}

void PageInput::Mouse(int type, const EmscriptenMouseEvent& e) {
    // The button field means nothing for a move, so only presses and releases are filtered by it.
    if (e.button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return;
    // Moves and releases are heard from the whole document, so they count only after a press that
    // began on the canvas.
    if (type != EMSCRIPTEN_EVENT_MOUSEDOWN && !mouseDown_) return;
    InputSystem& input = InputSystem::Of(world_);
    const Vec2 at = ToFramebuffer(static_cast<double>(e.clientX) - canvas_.cssLeft,
                                  static_cast<double>(e.clientY) - canvas_.cssTop);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (mouseDown_) return;
        mouseDown_ = true;
        input.QueuePointerDown(0, at);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input.QueuePointerMove(0, at);
    } else {
        mouseDown_ = false;
        input.QueuePointerUp(0, at);
    }
}

void PageInput::Key(int glfwKey, bool down) {
    InputSystem& input = InputSystem::Of(world_);
    if (auto k = KeyFromGlfw(glfwKey)) down ? input.QueueKeyDown(*k) : input.QueueKeyUp(*k);
    controls_.OnKey(world_, glfwKey, down);
}

bool PageInput::PressHeld() const {
    if (mouseDown_) return true;
    for (const bool used : touchUsed_)
        if (used) return true;
    return false;
}

void PageInput::PageShown(bool shown) {
    shown_ = shown;
    UpdateFocus();
}

void PageInput::SetInterrupted(bool interrupted) {
    interrupted_ = interrupted;
    UpdateFocus();
}

void PageInput::UpdateFocus() {
    const bool focused = shown_ && !interrupted_;
    // Only a change passes, so hiding a page that is already interrupted gives no second notice.
    // The first call passes whatever its value, as focusKnown_ is still false.
    if (focusKnown_ && focused == focused_) return;
    focusKnown_ = true;
    focused_ = focused;
    if (!focused) {
        // Presses held while the game goes would never see their release.
        InputSystem& input = InputSystem::Of(world_);
        if (mouseDown_) input.QueuePointerCancel(0, {});
        mouseDown_ = false;
        for (int i = 0; i < kMaxTouches; ++i)
            if (touchUsed_[i]) {
                input.QueuePointerCancel(kFirstTouchPointer + i, {});
                touchUsed_[i] = false;
            }
    }
    // The cancels are queued before this, and onHidden comes last because the host steps the world
    // in it and must find them there.
    controls_.OnFocus(world_, focused);
    if (!focused && onHidden) onHidden();
}

}  // namespace dh::web
