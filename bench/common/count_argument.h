#pragma once
// A positive count given on a profiling driver's command line: the whole text must be the number.

#include <string>

#include "sim/option_numbers.h"

namespace dh::bench {

inline bool ReadCount(const char* text, int& out) {
    return sim::ParseInt(std::string(text), out) && out > 0;
}

}  // namespace dh::bench
