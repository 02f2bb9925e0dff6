#include "web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace dh::web {

namespace {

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
    auto done = std::move(dh::web::savesSynced);
    if (done) done(ok != 0);
}
}

namespace dh::web {

CanvasSize FitCanvasToPage() {
    CanvasSize size;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 0.5, kMaxPixelRatio);
    size.cssLeft = EM_ASM_DOUBLE({ return document.getElementById('canvas').getBoundingClientRect().left; });
    size.cssTop = EM_ASM_DOUBLE({ return document.getElementById('canvas').getBoundingClientRect().top; });
    size.cssWidth = std::max(1, static_cast<int>(std::lround(cssW)));
    size.cssHeight = std::max(1, static_cast<int>(std::lround(cssH)));
    size.framebufferWidth = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    size.framebufferHeight = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    size.pixelsPerCssPixel = static_cast<float>(size.framebufferWidth) / static_cast<float>(size.cssWidth);
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    if (w != size.framebufferWidth || h != size.framebufferHeight)
        emscripten_set_canvas_element_size("#canvas", size.framebufferWidth, size.framebufferHeight);
    return size;
}

float FramebufferDpi(const CanvasSize& size) {
    const bool coarse = EM_ASM_INT({ return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0; });
    return (coarse ? 160.0f : 96.0f) * size.pixelsPerCssPixel;
}

void NotifyFirstFrame(double msSinceNavigation) {
    std::printf("duelhall: first frame %.0f ms\n", msSinceNavigation);
    std::fflush(stdout);
    EM_ASM({ if (Module.duelhallFirstFrame) Module.duelhallFirstFrame($0); }, msSinceNavigation);
}

void ShowFatalError(std::string_view text) {
    const std::string copy(text);
    std::fprintf(stderr, "duelhall: %s\n", copy.c_str());
    EM_ASM({ if (Module.duelhallFatal) Module.duelhallFatal(UTF8ToString($0)); }, copy.c_str());
}

void MountSaves(const char* folder, std::function<void()> done) {
    savesMounted = std::move(done);
    EM_ASM({
        var folder = UTF8ToString($0);
        try {
            FS.mkdir(folder);
            FS.mount(IDBFS, {}, folder);
        } catch (e) {
            console.warn('duelhall: saves: cannot mount ' + folder + ': ' + e);
        }
        FS.syncfs(true, function(err) {
            if (err) console.warn('duelhall: saves: cannot load from browser storage: ' + err);
            Module._duelhall_saves_mounted();
        });
    }, folder);
}

void SyncSaves(std::function<void(bool)> done) {
    savesSynced = std::move(done);
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (err) console.warn('duelhall: saves: cannot write to browser storage: ' + err);
            Module._duelhall_saves_synced(err ? 0 : 1);
        });
    });
}

bool PageUrlOpener::Open(std::string_view url) {
    const std::string copy(url);
    if (!IsOpenableWebAddress(url)) {
        log_.Warning("refused to open \"" + copy + "\": only http and https addresses are opened");
        return false;
    }
    log_.Info("opening " + copy);
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, copy.c_str());
    return true;
}

}  // namespace dh::web
