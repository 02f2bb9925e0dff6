#include "battle/color32_json.h"

#include <cstdint>

#include "platform/assets/json_reader.h"

namespace dh {

Color32 ReadColor32(const JsonReader& node) {
    node.AsColor();  // checks the shape and every channel's range, naming the field
    JsonArray bytes = node.AsArray();
    auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i].AsInt()); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

}  // namespace dh
