#pragma once
// Internal: the parsed file behind every JsonReader into it.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/json_reader.h"

namespace dh {

struct JsonReader::Document {
    nlohmann::ordered_json root;
    std::string file;
};

}  // namespace dh
