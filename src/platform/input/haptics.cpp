/*
 * Counts requested pulses and forwards them to the vibrator when one is set.
 */
#include "platform/input/haptics.h"

#include "platform/core/world.h"

namespace dh {

Haptics& Haptics::Of(World& world) {
    if (auto* haptics = world.GetSystem<Haptics>()) return *haptics;
    return world.AddSystem<Haptics>();
}

void Haptics::Pulse(int milliseconds) {
    // Returns before the count, so Pulse(0) leaves pulses_ unchanged.
    if (milliseconds <= 0) return;
    ++pulses_;
    if (vibrator_) vibrator_(milliseconds);
}

}  // namespace dh
