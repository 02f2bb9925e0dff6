#pragma once
// CPU time of the calling thread, so a busy machine does not lengthen what a benchmark counts.

#include <ctime>

namespace dh::bench {

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace dh::bench
