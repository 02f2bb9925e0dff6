#pragma once
// The saved-settings file format: one JSON object of key -> 32-bit integer, sorted by key.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace dh {

using PrefsEntries = std::vector<std::pair<std::string, int32_t>>;

// Keys are written as raw UTF-8 so the file stays readable. Bytes that are not valid UTF-8 cannot be
// written as JSON; they become U+FFFD rather than failing the whole file.
std::string EncodePrefsJson(const PrefsEntries& entries);

// The entries, or why the text is not a settings file.
std::variant<PrefsEntries, std::string> DecodePrefsJson(std::string_view text);

}  // namespace dh
