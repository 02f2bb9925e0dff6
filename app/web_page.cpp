/*
 * Passes the game's requests to the page's JavaScript functions and measures the canvas for the
 * rest of the host. Mounting and syncing saves report back through callbacks: each parks its own
 * in a global, and the matching exported function takes it out and runs it. Text given as a
 * string_view is copied first, since the JavaScript side takes a zero-terminated string.
 */
#include "web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

// app/web_page_library.js
extern "C" {
double duelhall_js_canvas_left();
double duelhall_js_canvas_top();
int duelhall_js_coarse_pointer();
void duelhall_js_first_frame(double ms);
void duelhall_js_fatal(const char* text);
void duelhall_js_open_url(const char* url);
void duelhall_js_vibrate(int ms);
void duelhall_js_mount_saves(const char* folder);
void duelhall_js_sync_saves();
}

namespace dh::web {
namespace {

// One waiting callback per operation: another call before the first has ended would replace it.
std::function<void()> savesMounted;
std::function<void(bool)> savesSynced;

}  // namespace
}  // namespace dh::web

extern "C" {
EMSCRIPTEN_KEEPALIVE void duelhall_saves_mounted() {
    auto done = std::move(dh::web::savesMounted);
    if (done) done();
}
EMSCRIPTEN_KEEPALIVE void duelhall_saves_synced(int ok) {
    // Moved out before it runs, so the callback may itself start another sync and park a new one.
    auto done = std::move(dh::web::savesSynced);
    if (done) done(ok != 0);
}
}

namespace dh::web {

float DevicePixelRatio() {
    return static_cast<float>(std::clamp(emscripten_get_device_pixel_ratio(), 0.5, kMaxPixelRatio));
}

CanvasSize FitCanvasToPage(float pixelsPerCssPixel) {
    CanvasSize size;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    const double ratio = pixelsPerCssPixel;
    size.cssLeft = duelhall_js_canvas_left();
    size.cssTop = duelhall_js_canvas_top();
    size.cssWidth = std::max(1, static_cast<int>(std::lround(cssW)));
    size.cssHeight = std::max(1, static_cast<int>(std::lround(cssH)));
    size.framebufferWidth = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    size.framebufferHeight = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    // Taken from the rounded sizes to match the real buffer: 390.4 CSS pixels at 1.5 give 390 and
    // 586, hence about 1.503. The minimum of 1 above keeps the divisor from being zero.
    size.pixelsPerCssPixel = static_cast<float>(size.framebufferWidth) / static_cast<float>(size.cssWidth);
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    // Setting a canvas's size clears it even when the size is the same, so this is done only on a
    // change.
    if (w != size.framebufferWidth || h != size.framebufferHeight)
        emscripten_set_canvas_element_size("#canvas", size.framebufferWidth, size.framebufferHeight);
    return size;
}

float FramebufferDpi(const CanvasSize& size) {
    return (duelhall_js_coarse_pointer() ? 160.0f : 96.0f) * size.pixelsPerCssPixel;
}

void NotifyFirstFrame(double msSinceNavigation) {
    std::printf("duelhall: first frame %.0f ms\n", msSinceNavigation);
    std::fflush(stdout);
    duelhall_js_first_frame(msSinceNavigation);
}

void ShowFatalError(std::string_view text) {
    const std::string copy(text);
    std::fprintf(stderr, "duelhall: %s\n", copy.c_str());
    duelhall_js_fatal(copy.c_str());
}

void MountSaves(const char* folder, std::function<void()> done) {
    // Stored before the page is asked, so the callback is in place whenever the answer comes.
    savesMounted = std::move(done);
    duelhall_js_mount_saves(folder);
}

void SyncSaves(std::function<void(bool)> done) {
    savesSynced = std::move(done);
    duelhall_js_sync_saves();
}

void Vibrate(int milliseconds) {
    duelhall_js_vibrate(milliseconds);
}

// True means the address was handed to the page, not that a tab opened.
bool PageUrlOpener::Open(std::string_view url) {
    const std::string copy(url);
    if (!IsOpenableWebAddress(url)) {
        log_.Warning("refused to open \"" + PrintableAddress(url) +
                     "\": only http and https addresses are opened");
        return false;
    }
    log_.Info("opening " + PrintableAddress(url));
    duelhall_js_open_url(copy.c_str());
    return true;
}

}  // namespace dh::web
