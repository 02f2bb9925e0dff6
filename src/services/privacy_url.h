#pragma once
// The privacy-policy address comes from a data file, so only plain web addresses are opened:
// http or https, a host, and no spaces or control characters that a launcher could misread.

#include <string_view>

namespace dh {

bool IsOpenableWebAddress(std::string_view url);

}  // namespace dh
