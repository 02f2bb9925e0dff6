/*
 * Starts the desktop's opener for addresses that pass the web-address check, and logs the outcome
 * either way.
 */
#include "platform/input/desktop_url_opener.h"

#include "platform/log/log.h"

namespace dh {

DesktopUrlOpener::DesktopUrlOpener(Log& log, Launcher launcher) : log_(log), launcher_(std::move(launcher)) {
    // An empty launcher falls back to processes_; capturing this holds because processes_ makes
    // the class non-copyable.
    if (!launcher_)
        launcher_ = [this](const std::vector<std::string>& argv, std::string& error) {
            return processes_.Launch(argv, error);
        };
}

std::vector<std::string> DesktopUrlOpener::CommandFor(std::string_view url) {
    return {"xdg-open", std::string(url)};
}

bool DesktopUrlOpener::Open(std::string_view url) {
    if (!IsOpenableWebAddress(url)) {
        log_.Warning("refused to open \"" + PrintableAddress(url) +
                     "\": only http and https addresses are opened");
        return false;
    }
    std::string error;
    // Success means only that the program started; what it does with the address afterwards is not
    // seen here.
    if (!launcher_(CommandFor(url), error)) {
        log_.Error("could not open \"" + PrintableAddress(url) + "\": " + error);
        return false;
    }
    log_.Info("opening " + PrintableAddress(url));
    return true;
}

}  // namespace dh
