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

struct DecodedPrefs {
    PrefsEntries entries;  // every value that is a 32-bit integer
    // One line per value that is not ("key" is not a 32-bit integer: ...), in file order; a sound
    // file with one odd value keeps every other key.
    std::vector<std::string> rejected;
};

// The entries, or why the text is not a settings file at all.
std::variant<DecodedPrefs, std::string> DecodePrefsJson(std::string_view text);

}  // namespace dh
