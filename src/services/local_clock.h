#pragma once
// Local date and time for the services (when the last ad was shown, how long ago that was).
// A manager reads "now" from a LocalClock it is given; without one it reads the world's clock as a
// date, so tests and simulated runs see the same dates on every run. A host with a real screen
// can pass std::chrono::system_clock::now, so time spent in the background counts too.
// A time point carries no zone, so the seconds between two of them stay right across a change of
// summer time.

#include <chrono>
#include <functional>

namespace dh {

class World;

using LocalTime = std::chrono::system_clock::time_point;
using LocalClock = std::function<LocalTime()>;

// The date the world's clock starts at.
inline constexpr std::chrono::sys_days kWorldStartDate{std::chrono::year{2024} / std::chrono::January / 1};

// kWorldStartDate plus the world's unscaled seconds: real time as the world has run it, not
// stopped by the time scale.
LocalTime WorldLocalTime(const World& world);

}  // namespace dh
