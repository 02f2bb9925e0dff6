/*
 * Checks a web address by its lower-case scheme prefix, the first character after it and then its
 * bytes.
 */
#include "services/privacy_url.h"

namespace dh {

bool IsOpenableWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://"))
        rest = url.substr(8);
    else if (url.starts_with("http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') return false;  // no host, or an option
    for (char c : url) {
        // Bytes from 0x80 up would be negative in a signed char and fail the <= 0x20 test.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    }
    return true;
}

}  // namespace dh
