/*
 * Applies the same address check as the desktop opener, then stores and traces the address without
 * starting a program.
 */
#include "platform/input/headless_url_opener.h"

#include <string>

#include "platform/core/world.h"
#include "platform/log/log.h"

namespace dh {

bool HeadlessUrlOpener::Open(std::string_view url) {
    if (!IsOpenableWebAddress(url)) {
        world_.log().Warning("refused to open \"" + PrintableAddress(url) +
                             "\": only http and https addresses are opened");
        return false;
    }
    // Kept as an owned string, since the view's characters belong to the caller.
    opened_.emplace_back(url);
    world_.trace().Emit("open-url", {{"url", url}});
    return true;
}

}  // namespace dh
