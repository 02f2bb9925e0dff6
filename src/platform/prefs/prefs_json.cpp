#include "platform/prefs/prefs_json.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace dh {
namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

bool FitsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(kMax);
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        return v >= kMin && v <= kMax;
    }
    return false;  // floats (even 1.0), strings, bools, null, arrays, objects
}

}  // namespace

std::string EncodePrefsJson(const PrefsEntries& entries) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : entries) object[key] = value;
    return object.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::variant<DecodedPrefs, std::string> DecodePrefsJson(std::string_view text) {
    nlohmann::json root;
    try {
        // The parser also rejects strings that are not valid UTF-8.
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        return std::string("not valid JSON: ") + error.what();
    }
    if (!root.is_object()) return std::string("not a JSON object but ") + root.type_name();

    DecodedPrefs decoded;
    decoded.entries.reserve(root.size());
    for (const auto& [key, value] : root.items()) {
        if (FitsInt32(value)) {
            decoded.entries.emplace_back(key, static_cast<int32_t>(value.get<int64_t>()));
            continue;
        }
        // A key that cannot be encoded back to JSON is shown with U+FFFD, like the writer does.
        const std::string shown =
            nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        decoded.rejected.push_back(shown + " is not a 32-bit integer: " +
                                   (value.is_number() ? value.dump() : std::string(value.type_name())));
    }
    return decoded;
}

}  // namespace dh
