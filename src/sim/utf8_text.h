#pragma once
// UTF-8 checks for text that arrives on the command line: saved-setting keys must be valid UTF-8,
// and a refused one is shown with its bad bytes escaped so the message itself stays readable.

#include <string>
#include <string_view>

namespace dh::sim {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The text with bytes that are not printable ASCII written as \xNN.
std::string EscapedBytes(std::string_view text);

}  // namespace dh::sim
