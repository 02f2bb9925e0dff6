#pragma once
// What the browser host asks of the page around the canvas: its size and pixel ratio, the
// touch-or-mouse kind of screen, messages for the person in front of it, the saves folder in the
// browser's storage, and opening web addresses.

#include <functional>
#include <string_view>

#include "platform/input/url_opener.h"
#include "platform/log/log.h"

namespace dh::web {

struct CanvasSize {
    double cssLeft = 0, cssTop = 0;  // the canvas's box on the page, CSS pixels
    int cssWidth = 0, cssHeight = 0;
    int framebufferWidth = 0, framebufferHeight = 0;
    float pixelsPerCssPixel = 1;
};

// The screen's device pixels per CSS pixel, at most kMaxPixelRatio (every pixel costs on a
// phone's GPU or a software renderer): where the automatic render scale starts.
constexpr double kMaxPixelRatio = 2;
float DevicePixelRatio();
// Resizes the canvas's drawing buffer to its box × `pixelsPerCssPixel` (the render scale; the
// browser stretches the picture over the box) and says what it is now.
CanvasSize FitCanvasToPage(float pixelsPerCssPixel);

// Dots per inch of the framebuffer: a CSS pixel is ~1/160 inch on a phone, 1/96 on a desktop.
float FramebufferDpi(const CanvasSize& size);

// The game is on screen: hides the loading indicator and resolves duelhall.ready.
void NotifyFirstFrame(double msSinceNavigation);
// Something stopped the game: shown on the page instead of the canvas.
void ShowFatalError(std::string_view text);

// Mounts the browser-stored folder at `folder` and fills it from storage; `done` runs when the
// contents are there (or failed to load, which is logged: the game then starts from defaults).
void MountSaves(const char* folder, std::function<void()> done);
// Writes the folder back to storage; `done(ok)` runs when it is durable (or failed).
void SyncSaves(std::function<void(bool ok)> done);

// A short vibration of the phone, where the browser offers one.
void Vibrate(int milliseconds);

class PageUrlOpener final : public UrlOpener {
  public:
    explicit PageUrlOpener(Log& log) : log_(log) {}
    bool Open(std::string_view url) override;  // a new tab, for http(s) addresses only

  private:
    Log& log_;
};

}  // namespace dh::web
