#pragma once
// Opens a web address in the user's browser. Only http and https addresses are opened; anything
// else (files, scripts, other schemes) is refused and logged, because the address may come from
// data the player can edit.

#include <string>
#include <string_view>

namespace dh {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Returns whether the address was accepted. Never waits for the browser.
    virtual bool Open(std::string_view url) = 0;
};

// An http:// or https:// address (scheme in any case) with something after the scheme and no
// spaces or control characters.
bool IsOpenableWebAddress(std::string_view url);

// The address as a log line may show it: control characters (below 0x20, and 0x7f) and
// backslashes spelled as \xHH, so an address cannot forge lines or send terminal codes.
std::string PrintableAddress(std::string_view url);

}  // namespace dh
