#pragma once
// std::from_chars for a float, also where the standard library lacks the floating-point overloads
// (the WebAssembly one): strtof reads the same numbers, plus leading spaces, a '+' and hex, which
// are refused here so both builds accept exactly the same texts.

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace dh {

inline std::from_chars_result FloatFromChars(const char* first, const char* last, float& out) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, out);
#else
    const std::string text(first, last);
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t' ||
        text.find_first_of("xX") != std::string::npos)
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    out = value;
    return {stop, std::errc()};
#endif
}

}  // namespace dh
