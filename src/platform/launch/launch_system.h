#pragma once
// The world's way out to the platform: the opener of web addresses. Headless (records and traces)
// until the platform installs its own.

#include <memory>

#include "platform/core/world_system.h"

namespace dh {

class UrlOpener;
class HeadlessUrlOpener;

class LaunchSystem : public WorldSystem {
  public:
    explicit LaunchSystem(World& world);
    ~LaunchSystem() override;

    // The world's launch system, added on first use.
    static LaunchSystem& Of(World& world);

    UrlOpener& urlOpener();
    // Not owned; null goes back to the headless opener.
    void SetUrlOpener(UrlOpener* opener) { opener_ = opener; }
    HeadlessUrlOpener& headlessUrlOpener() { return *headless_; }

  private:
    std::unique_ptr<HeadlessUrlOpener> headless_;
    UrlOpener* opener_ = nullptr;
};

}  // namespace dh
