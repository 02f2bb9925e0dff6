#pragma once
// Opens nothing: records the accepted addresses and writes an "open-url" trace record for each, so
// tests and simulations can see what the game asked for.

#include <string>
#include <vector>

#include "platform/launch/url_opener.h"

namespace dh {

class World;

class HeadlessUrlOpener : public UrlOpener {
  public:
    explicit HeadlessUrlOpener(World& world) : world_(world) {}
    bool Open(std::string_view url) override;
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    World& world_;
    std::vector<std::string> opened_;
};

}  // namespace dh
