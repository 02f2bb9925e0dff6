/*
 * A ring buffer in which next_ is the slot to write, and so the oldest entry once the buffer is
 * full; both readers find their entries by counting back from it.
 */
#include "web_frame_times.h"

namespace dh::web {

void FrameTimes::Add(double ms) {
    ms_[next_] = ms;
    next_ = (next_ + 1) % kCapacity;
    if (count_ < kCapacity) ++count_;
}

std::vector<double> FrameTimes::Recent() const {
    std::vector<double> out;
    out.reserve(count_);
    // Adding kCapacity keeps the unsigned index from going below zero: with 5 stored and next_ at
    // 2, reading starts at 597.
    for (size_t i = 0; i < count_; ++i) out.push_back(ms_[(next_ + kCapacity - count_ + i) % kCapacity]);
    return out;
}

double FrameTimes::Fps() const {
    double total = 0;
    size_t frames = 0;
    // Walks back from the newest until a second is covered: at 20 ms each, 50 frames give 50.
    for (size_t i = 1; i <= count_ && total < 1000; ++i, ++frames)
        total += ms_[(next_ + kCapacity - i) % kCapacity];
    return total > 0 ? 1000.0 * static_cast<double>(frames) / total : 0;
}

}  // namespace dh::web
