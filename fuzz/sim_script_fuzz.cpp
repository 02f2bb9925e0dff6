// The simulator's input script. Bad scripts must come back as ScriptError naming the line.

#include "fuzz_json.h"
#include "sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        static_cast<void>(dh::sim::ParseScript(std::string(dh::fuzz::Text(data, size)), "fuzz.json"));
    } catch (const dh::sim::ScriptError&) {
        // Bad data, reported as it should be.
    }
    return 0;
}
