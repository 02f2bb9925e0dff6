#pragma once
// A cover (the app leaving the foreground, a splash, a full-screen ad) that came while the menu's
// loading screen was up: the battle being loaded opens paused. Kept by the world, so it outlives
// the menu scene; the battle screen takes it when it starts.

#include "platform/core/world.h"
#include "platform/core/world_system.h"

namespace dh {

class PendingPause final : public WorldSystem {
  public:
    static PendingPause& Of(World& world) {
        if (PendingPause* p = world.GetSystem<PendingPause>()) return *p;
        return world.AddSystem<PendingPause>();
    }
    void Note() { pending_ = true; }
    // Whether a cover came since the last call; clears it.
    bool Take() {
        const bool was = pending_;
        pending_ = false;
        return was;
    }

  private:
    bool pending_ = false;
};

}  // namespace dh
