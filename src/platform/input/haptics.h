#pragma once
// Short vibrations of the device. The host hands in how to vibrate (the browser's
// navigator.vibrate, where the page has it); the desktop and the simulator have nothing to
// vibrate, so a pulse there only counts (tests read the count).

#include <cstdint>

#include "platform/core/world_system.h"

namespace dh {

class World;

class Haptics : public WorldSystem {
  public:
    using Vibrator = void (*)(int milliseconds);

    static Haptics& Of(World& world);

    void SetVibrator(Vibrator vibrator) { vibrator_ = vibrator; }
    // Vibrates for `milliseconds` (nothing for 0 or less).
    void Pulse(int milliseconds);
    int64_t pulses() const { return pulses_; }

  private:
    Vibrator vibrator_ = nullptr;
    int64_t pulses_ = 0;
};

}  // namespace dh
