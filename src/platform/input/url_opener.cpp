/*
 * Decides which addresses may be opened and makes any address fit for a log line; both work byte
 * by byte.
 */
#include "platform/input/url_opener.h"

#include <cctype>

namespace dh {
namespace {

// Only s is lowered, so prefix must be given in lower case. The unsigned cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool IsOpenableWebAddress(std::string_view url) {
    size_t schemeLength;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength) return false;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::string PrintableAddress(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // Backslash is escaped too, so a literal \x0A in the address becomes \x5Cx0A and differs
        // from an escaped newline.
        if (c < 0x20 || c == 0x7f || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace dh
