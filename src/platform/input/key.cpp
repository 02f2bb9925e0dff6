/*
 * Converts between keys and their names through one table indexed by the enum value.
 */
#include "platform/input/key.h"

#include <array>

namespace dh {
namespace {

// The order must match Key exactly: A to Z take 0 to 25, Alpha0 to Alpha9 take 26 to 35, so Escape
// is 36. A swapped pair would still compile but misname both keys.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A",       "B",         "C",          "D",           "E",
    "F",       "G",         "H",          "I",           "J",
    "K",       "L",         "M",          "N",           "O",
    "P",       "Q",         "R",          "S",           "T",
    "U",       "V",         "W",          "X",           "Y",
    "Z",       "Alpha0",    "Alpha1",     "Alpha2",      "Alpha3",
    "Alpha4",  "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",  "Escape",    "Space",      "Return",      "Backspace",
    "Tab",     "LeftShift", "RightShift", "LeftControl", "RightControl",
    "UpArrow", "DownArrow", "LeftArrow",  "RightArrow",
};

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    // Key::Count and larger values give an empty view instead of reading past the table.
    return i < kKeyCount ? kNames[i] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kKeyCount; ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace dh
