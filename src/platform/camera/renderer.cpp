/*
 * Headless capture writes no file: it fills `error` and returns false.
 */
#include "platform/camera/renderer.h"

namespace dh {

bool HeadlessRenderer::CaptureToPng(const std::string& path, std::string& error) {
    error = "cannot capture \"" + path + "\": running headless, there is no screen";
    return false;
}

}  // namespace dh
