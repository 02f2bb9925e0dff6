/*
 * Turns the world's unscaled running time into a date, counted from a fixed start day.
 */
#include "services/local_clock.h"

#include "platform/core/world.h"

namespace dh {

LocalTime WorldLocalTime(const World& world) {
    const std::chrono::duration<double> elapsed(world.time().unscaledTime());
    return LocalTime(kWorldStartDate) + std::chrono::round<LocalTime::duration>(elapsed);
}

}  // namespace dh
