#pragma once
// Short vibrations of the device. In a browser that has navigator.vibrate it vibrates; the desktop
// and the simulator have nothing to vibrate, so a pulse only counts (tests read the count).

#include <cstdint>

#include "platform/core/world_system.h"

namespace dh {

class World;

class Haptics : public WorldSystem {
  public:
    static Haptics& Of(World& world);

    // Vibrates for `milliseconds` (nothing for 0 or less).
    void Pulse(int milliseconds);
    int64_t pulses() const { return pulses_; }

  private:
    int64_t pulses_ = 0;
};

}  // namespace dh
