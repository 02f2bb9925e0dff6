#pragma once
// The last kCapacity frame durations (requestAnimationFrame to requestAnimationFrame, ms), for
// the frames-per-second figure and the page's performance probe. Fixed storage: recording
// allocates nothing.

#include <array>
#include <cstddef>
#include <vector>

namespace dh::web {

class FrameTimes {
  public:
    static constexpr size_t kCapacity = 600;

    void Add(double ms);
    // Oldest first.
    std::vector<double> Recent() const;
    // Frames per second over the last second of frames (0 before any).
    double Fps() const;

  private:
    std::array<double, kCapacity> ms_{};
    size_t next_ = 0, count_ = 0;
};

}  // namespace dh::web
