/*
 * Looks for the first free file number on each key press, captures the screen to it, and moves the
 * number on only after a success.
 */
#include "presentation/screenshot_manager.h"

#include <system_error>

#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace dh {

std::string ScreenshotManager::FileName(std::int32_t number) {
    return "Screenie " + std::to_string(number) + ".png";
}

void ScreenshotManager::Start() {
    if (slowMotion) world().time().SetTimeScale(0.25f);
}

void ScreenshotManager::Update() {
    if (InputSystem::Of(world()).state().GetKeyDown(Key::Z)) TakeScreenshot();
}

void ScreenshotManager::TakeScreenshot() {
    std::filesystem::path path;
    // The search resumes from index, not from 0: with files 0 and 1 on disk it stops at 2, and a
    // saved picture leaves 3.
    for (;; ++index) {
        path = folder / FileName(index);
        // A folder that cannot be read ends the search; the capture then reports the failure.
        std::error_code error;
        // The error_code overload reports a failure through error instead of throwing.
        if (!std::filesystem::exists(path, error) || error) break;
    }
    std::string reason;
    if (!Screen::Of(world()).CaptureToPng(path.string(), reason)) {
        world().log().Warning("Screenshot not saved to " + path.string() + ": " + reason);
        return;
    }
    ++index;
}

}  // namespace dh
