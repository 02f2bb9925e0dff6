// The saved-settings file. Whatever it holds, decoding must not crash, and what it keeps must
// survive being written and read back unchanged (the store rewrites the file it loaded).

#include <cstdlib>
#include <variant>

#include "fuzz_json.h"
#include "platform/prefs/prefs_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = dh::DecodePrefsJson(dh::fuzz::Text(data, size));
    const auto* prefs = std::get_if<dh::DecodedPrefs>(&decoded);
    if (prefs == nullptr) return 0;
    const auto again = dh::DecodePrefsJson(dh::EncodePrefsJson(prefs->entries));
    const auto* reread = std::get_if<dh::DecodedPrefs>(&again);
    if (reread == nullptr || !reread->rejected.empty() || reread->entries != prefs->entries) std::abort();
    return 0;
}
