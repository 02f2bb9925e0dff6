#pragma once
// Opens web addresses with the desktop's opener (xdg-open). The address is passed as a single
// argument with no shell in between, so nothing in it is ever interpreted as a command.

#include <functional>
#include <string>
#include <vector>

#include "platform/launch/detached_process.h"
#include "platform/launch/url_opener.h"

namespace dh {

class Log;

class DesktopUrlOpener : public UrlOpener {
  public:
    // Starts a program from its argument list; false with the error set when it cannot.
    using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

    // Without a launcher, programs are started as detached child processes.
    explicit DesktopUrlOpener(Log& log, Launcher launcher = {});
    bool Open(std::string_view url) override;

    // The argument list that opens `url`.
    static std::vector<std::string> CommandFor(std::string_view url);

  private:
    Log& log_;
    Launcher launcher_;
    DetachedProcessLauncher processes_;
};

}  // namespace dh
