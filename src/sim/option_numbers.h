#pragma once
// Numbers in command-line options: the whole text must be the number, and a real number must be
// finite, so "5x", "" and "nan" are refused rather than read as far as they go.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace dh::sim {

template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

inline bool ParseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace dh::sim
