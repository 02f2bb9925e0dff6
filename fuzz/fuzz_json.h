#pragma once
// Feeds fuzzer bytes to a JSON asset loader. Bad data must come back as AssetError naming the file
// and field; anything else (another exception, a crash, a sanitizer report) is a bug the fuzzer
// reports.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/assets/asset_error.h"
#include "platform/assets/json_reader.h"

namespace dh::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

template <class T>
int LoadAsset(const std::uint8_t* data, std::size_t size) {
    try {
        static_cast<void>(T::FromJson(JsonReader::Parse(Text(data, size), "fuzz.json")));
    } catch (const AssetError&) {
        // Bad data, reported as it should be.
    }
    return 0;
}

}  // namespace dh::fuzz

// One per target file: the loader it drives.
#define DUELHALL_FUZZ_ASSET(Type)                                                       \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return dh::fuzz::LoadAsset<Type>(data, size);                                   \
    }
